#include "services/localization/client_texts.h"

#include "services/localization/client_text_row.h"

// What the client says of a request whose outcome is open, in each of its languages.
namespace ClientTexts {
namespace {

// clang-format off
constexpr Row topUpMayHaveGoneThroughRow{
    "Your top-up may have gone through",
    "Ihre Aufladung ist möglicherweise erfolgt",
    "Es posible que su recarga se haya realizado",
    "Votre rechargement a peut-être abouti",
    "Возможно, ваше пополнение прошло",
    "La sua ricarica potrebbe essere andata a buon fine",
    "O seu carregamento pode ter sido efetuado",
    "Twoje doładowanie mogło zostać zrealizowane",
    "Uw opwaardering is mogelijk uitgevoerd",
    "Din påfyllning kan ha gått igenom",
    "Påfyllingen din kan ha gått gjennom",
    "Din optankning kan være gået igennem",
    "Lataus on ehkä mennyt läpi",
    "Η φόρτωσή σας ίσως πραγματοποιήθηκε",
    "Vaše dobití možná proběhlo",
    "Lehet, hogy a feltöltése teljesült",
    "Este posibil ca alimentarea dvs. să fi fost efectuată",
    "Зареждането Ви може да е преминало",
    "Vaša je nadoplata možda provedena",
    "Vaše dobitie možno prebehlo",
    "Vaše polnjenje je morda uspelo",
    "Teie laadimine võis läbi minna",
    "Jūsu papildināšana, iespējams, ir izpildīta",
    "Jūsų papildymas galėjo būti įvykdytas",
};

constexpr Row walletTellsWhetherItArrivedRow{
    "No clear answer came back. Refresh the wallet to see whether it arrived before you top up again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Wallet, um zu sehen, ob der Betrag angekommen ist, bevor Sie erneut aufladen.",
    "No se recibió una respuesta clara. Actualice el monedero para ver si llegó antes de volver a recargar.",
    "Aucune réponse claire n’est parvenue. Actualisez le portefeuille pour voir si le montant est arrivé avant de recharger à nouveau.",
    "Чёткий ответ не пришёл. Обновите кошелёк, чтобы увидеть, поступили ли деньги, прежде чем пополнять снова.",
    "Non è arrivata una risposta chiara. Aggiorni il portafoglio per vedere se l’importo è arrivato prima di ricaricare di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a carteira para ver se chegou antes de carregar novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież portfel, aby sprawdzić, czy kwota dotarła, zanim doładujesz ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de portemonnee om te zien of het bedrag is aangekomen voordat u opnieuw opwaardeert.",
    "Inget tydligt svar kom. Uppdatera plånboken för att se om beloppet kom fram innan du fyller på igen.",
    "Det kom ikke noe tydelig svar. Oppdater lommeboken for å se om beløpet kom fram før du fyller på igjen.",
    "Der kom intet klart svar. Opdater tegnebogen for at se, om beløbet er kommet frem, før du tanker op igen.",
    "Selvää vastausta ei tullut. Päivitä lompakko nähdäksesi, saapuiko summa, ennen kuin lataat uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε το πορτοφόλι για να δείτε αν έφτασε το ποσό πριν φορτώσετε ξανά.",
    "Nepřišla jasná odpověď. Než znovu dobijete, obnovte peněženku a podívejte se, zda částka dorazila.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra feltöltene, frissítse a tárcát, és nézze meg, megérkezett-e az összeg.",
    "Nu s-a primit un răspuns clar. Reîmprospătați portofelul pentru a vedea dacă suma a ajuns înainte de a alimenta din nou.",
    "Не беше получен ясен отговор. Опреснете портфейла, за да видите дали сумата е пристигнала, преди да заредите отново.",
    "Nije stigao jasan odgovor. Osvježite novčanik da vidite je li iznos stigao prije ponovne nadoplate.",
    "Neprišla jasná odpoveď. Skôr než znova dobijete, obnovte peňaženku a pozrite sa, či suma dorazila.",
    "Jasen odgovor ni prispel. Preden znova napolnite, osvežite denarnico in preverite, ali je znesek prispel.",
    "Selget vastust ei tulnud. Enne uuesti laadimist värskendage rahakotti ja vaadake, kas summa jõudis kohale.",
    "Skaidra atbilde netika saņemta. Pirms papildināt vēlreiz, atsvaidziniet maku, lai redzētu, vai summa ir ienākusi.",
    "Aiškus atsakymas negautas. Prieš papildydami dar kartą atnaujinkite piniginę ir pažiūrėkite, ar suma atėjo.",
};

constexpr Row driverMayHaveBeenAcceptedRow{
    "The driver may have been accepted",
    "Der Fahrer wurde möglicherweise angenommen",
    "Es posible que el conductor haya sido aceptado",
    "Le chauffeur a peut-être été accepté",
    "Возможно, водитель уже принят",
    "Il conducente potrebbe essere stato accettato",
    "O motorista pode ter sido aceite",
    "Kierowca mógł zostać przyjęty",
    "De chauffeur is mogelijk geaccepteerd",
    "Föraren kan ha godkänts",
    "Sjåføren kan ha blitt akseptert",
    "Chaufføren kan være blevet accepteret",
    "Kuljettaja on ehkä hyväksytty",
    "Ο οδηγός ίσως έγινε δεκτός",
    "Řidič možná byl přijat",
    "Lehet, hogy a sofőrt elfogadták",
    "Este posibil ca șoferul să fi fost acceptat",
    "Шофьорът може да е приет",
    "Vozač je možda prihvaćen",
    "Vodič možno bol prijatý",
    "Voznik je morda sprejet",
    "Juht võis olla vastu võetud",
    "Vadītājs, iespējams, ir pieņemts",
    "Vairuotojas galėjo būti priimtas",
};

constexpr Row orderTellsWhetherAcceptedRow{
    "No clear answer came back. Refresh the order to see whether the driver was accepted before you accept again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob der Fahrer angenommen wurde, bevor Sie erneut annehmen.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si el conductor fue aceptado antes de volver a aceptar.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si le chauffeur a été accepté avant d’accepter à nouveau.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, принят ли водитель, прежде чем принимать снова.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se il conducente è stato accettato prima di accettare di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se o motorista foi aceite antes de aceitar novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy kierowca został przyjęty, zanim przyjmiesz ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of de chauffeur is geaccepteerd voordat u opnieuw accepteert.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om föraren godkändes innan du godkänner igen.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om sjåføren ble akseptert før du aksepterer igjen.",
    "Der kom intet klart svar. Opdater ordren for at se, om chaufføren blev accepteret, før du accepterer igen.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, hyväksyttiinkö kuljettaja, ennen kuin hyväksyt uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν ο οδηγός έγινε δεκτός πριν αποδεχτείτε ξανά.",
    "Nepřišla jasná odpověď. Než znovu přijmete, obnovte objednávku a podívejte se, zda byl řidič přijat.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra elfogadná, frissítse a rendelést, és nézze meg, elfogadták-e a sofőrt.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă șoferul a fost acceptat înainte de a accepta din nou.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали шофьорът е приет, преди да приемете отново.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li vozač prihvaćen prije ponovnog prihvaćanja.",
    "Neprišla jasná odpoveď. Skôr než znova prijmete, obnovte objednávku a pozrite sa, či bol vodič prijatý.",
    "Jasen odgovor ni prispel. Preden znova sprejmete, osvežite naročilo in preverite, ali je bil voznik sprejet.",
    "Selget vastust ei tulnud. Enne uuesti vastuvõtmist värskendage tellimust ja vaadake, kas juht võeti vastu.",
    "Skaidra atbilde netika saņemta. Pirms pieņemt vēlreiz, atsvaidziniet pasūtījumu, lai redzētu, vai vadītājs ir pieņemts.",
    "Aiškus atsakymas negautas. Prieš priimdami dar kartą atnaujinkite užsakymą ir pažiūrėkite, ar vairuotojas buvo priimtas.",
};

constexpr Row termsMayHaveBeenGrantedRow{
    "Your payment terms may have been granted",
    "Ihr Zahlungsziel wurde möglicherweise gewährt",
    "Es posible que se le hayan concedido los plazos de pago",
    "Vos conditions de paiement ont peut-être été accordées",
    "Возможно, отсрочка платежа уже предоставлена",
    "Le sue condizioni di pagamento potrebbero essere state concesse",
    "Os seus prazos de pagamento podem ter sido concedidos",
    "Twoje warunki płatności mogły zostać przyznane",
    "Uw betalingstermijn is mogelijk toegekend",
    "Dina betalningsvillkor kan ha beviljats",
    "Betalingsbetingelsene dine kan ha blitt innvilget",
    "Dine betalingsbetingelser kan være blevet bevilget",
    "Maksuehtosi on ehkä myönnetty",
    "Οι όροι πληρωμής σας ίσως εγκρίθηκαν",
    "Vaše platební podmínky možná byly schváleny",
    "Lehet, hogy a fizetési feltételeit jóváhagyták",
    "Este posibil ca termenii de plată să vă fi fost acordați",
    "Условията Ви за плащане може да са одобрени",
    "Vaši uvjeti plaćanja možda su odobreni",
    "Vaše platobné podmienky možno boli schválené",
    "Vaši plačilni pogoji so morda odobreni",
    "Teie maksetingimused võisid olla antud",
    "Jūsu maksājuma nosacījumi, iespējams, ir piešķirti",
    "Jūsų mokėjimo sąlygos galėjo būti suteiktos",
};

constexpr Row orderTellsWhetherOnTermsRow{
    "No clear answer came back. Refresh the order to see whether its shipping is on terms before you ask again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob der Versand auf Ziel läuft, bevor Sie erneut anfragen.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si su envío tiene plazos de pago antes de volver a solicitarlo.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si sa livraison est à terme avant de redemander.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, оформлена ли доставка с отсрочкой, прежде чем запрашивать снова.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se la spedizione è a termine prima di chiedere di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se o envio está a prazo antes de pedir novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy wysyłka ma odroczony termin płatności, zanim poprosisz ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of de verzending op termijn staat voordat u het opnieuw vraagt.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om frakten är på kredit innan du frågar igen.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om frakten er på kreditt før du spør igjen.",
    "Der kom intet klart svar. Opdater ordren for at se, om forsendelsen er på kredit, før du spørger igen.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, onko toimitus maksuehdoilla, ennen kuin pyydät uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν η αποστολή είναι με πίστωση πριν ζητήσετε ξανά.",
    "Nepřišla jasná odpověď. Než požádáte znovu, obnovte objednávku a podívejte se, zda je doprava na splatnost.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra kérné, frissítse a rendelést, és nézze meg, halasztott fizetésű-e a szállítás.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă transportul are termen de plată înainte de a cere din nou.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали доставката е с отложено плащане, преди да поискате отново.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li dostava na odgodu plaćanja prije nego što ponovno zatražite.",
    "Neprišla jasná odpoveď. Skôr než požiadate znova, obnovte objednávku a pozrite sa, či je doprava na splatnosť.",
    "Jasen odgovor ni prispel. Preden znova zaprosite, osvežite naročilo in preverite, ali je dostava na odlog plačila.",
    "Selget vastust ei tulnud. Enne uuesti küsimist värskendage tellimust ja vaadake, kas vedu on maksetähtajaga.",
    "Skaidra atbilde netika saņemta. Pirms lūgt vēlreiz, atsvaidziniet pasūtījumu, lai redzētu, vai piegādei ir atlikts maksājums.",
    "Aiškus atsakymas negautas. Prieš prašydami dar kartą atnaujinkite užsakymą ir pažiūrėkite, ar pristatymui suteiktas atidėtas mokėjimas.",
};

constexpr Row driverMayHaveBeenAskedRow{
    "Your request may have reached the driver",
    "Ihre Anfrage hat den Fahrer möglicherweise erreicht",
    "Es posible que su solicitud haya llegado al conductor",
    "Votre demande est peut-être parvenue au chauffeur",
    "Возможно, ваш запрос дошёл до водителя",
    "La sua richiesta potrebbe essere arrivata al conducente",
    "O seu pedido pode ter chegado ao motorista",
    "Twoja prośba mogła dotrzeć do kierowcy",
    "Uw aanvraag heeft de chauffeur mogelijk bereikt",
    "Din förfrågan kan ha nått föraren",
    "Forespørselen din kan ha nådd sjåføren",
    "Din anmodning kan være nået frem til chaufføren",
    "Pyyntösi on ehkä tavoittanut kuljettajan",
    "Το αίτημά σας ίσως έφτασε στον οδηγό",
    "Váš požadavek možná dorazil k řidiči",
    "Lehet, hogy a kérése eljutott a sofőrhöz",
    "Este posibil ca cererea dvs. să fi ajuns la șofer",
    "Заявката Ви може да е стигнала до шофьора",
    "Vaš je zahtjev možda stigao do vozača",
    "Vaša požiadavka možno dorazila k vodičovi",
    "Vaša zahteva je morda prispela do voznika",
    "Teie päring võis juhini jõuda",
    "Jūsu pieprasījums, iespējams, ir sasniedzis vadītāju",
    "Jūsų užklausa galėjo pasiekti vairuotoją",
};

constexpr Row orderTellsWhetherItHasADriverRow{
    "No clear answer came back. Refresh the order to see whether it has a driver before you ask again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob sie einen Fahrer hat, bevor Sie erneut anfragen.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si tiene conductor antes de volver a solicitarlo.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si elle a un chauffeur avant de redemander.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, есть ли у него водитель, прежде чем запрашивать снова.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se ha un conducente prima di chiedere di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se tem motorista antes de pedir novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy ma kierowcę, zanim poprosisz ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of ze een chauffeur heeft voordat u het opnieuw vraagt.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om den har en förare innan du frågar igen.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om den har en sjåfør før du spør igjen.",
    "Der kom intet klart svar. Opdater ordren for at se, om den har en chauffør, før du spørger igen.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, onko sillä kuljettaja, ennen kuin pyydät uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν έχει οδηγό πριν ζητήσετε ξανά.",
    "Nepřišla jasná odpověď. Než požádáte znovu, obnovte objednávku a podívejte se, zda má řidiče.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra kérné, frissítse a rendelést, és nézze meg, van-e sofőrje.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă are șofer înainte de a cere din nou.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали има шофьор, преди да поискате отново.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite ima li vozača prije nego što ponovno zatražite.",
    "Neprišla jasná odpoveď. Skôr než požiadate znova, obnovte objednávku a pozrite sa, či má vodiča.",
    "Jasen odgovor ni prispel. Preden znova zaprosite, osvežite naročilo in preverite, ali ima voznika.",
    "Selget vastust ei tulnud. Enne uuesti küsimist värskendage tellimust ja vaadake, kas sellel on juht.",
    "Skaidra atbilde netika saņemta. Pirms lūgt vēlreiz, atsvaidziniet pasūtījumu, lai redzētu, vai tam ir vadītājs.",
    "Aiškus atsakymas negautas. Prieš prašydami dar kartą atnaujinkite užsakymą ir pažiūrėkite, ar jis turi vairuotoją.",
};

constexpr Row splitMayHaveBeenMadeRow{
    "The split may have been made",
    "Die Aufteilung wurde möglicherweise vorgenommen",
    "Es posible que la división se haya realizado",
    "La division a peut-être été effectuée",
    "Возможно, разделение уже выполнено",
    "La suddivisione potrebbe essere stata effettuata",
    "A divisão pode ter sido feita",
    "Podział mógł zostać wykonany",
    "De splitsing is mogelijk uitgevoerd",
    "Uppdelningen kan ha gjorts",
    "Delingen kan ha blitt utført",
    "Opdelingen kan være foretaget",
    "Jako on ehkä tehty",
    "Ο διαχωρισμός ίσως έγινε",
    "Rozdělení možná proběhlo",
    "Lehet, hogy a felosztás megtörtént",
    "Este posibil ca împărțirea să fi fost făcută",
    "Разделянето може да е извършено",
    "Podjela je možda izvršena",
    "Rozdelenie možno prebehlo",
    "Razdelitev je morda izvedena",
    "Jagamine võis olla tehtud",
    "Sadalīšana, iespējams, ir veikta",
    "Padalijimas galėjo būti atliktas",
};

constexpr Row orderTellsWhetherSplitRow{
    "No clear answer came back. Refresh the order to see whether it was split before you split it again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob sie aufgeteilt wurde, bevor Sie sie erneut aufteilen.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si se dividió antes de volver a dividirlo.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si elle a été divisée avant de la diviser à nouveau.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, разделён ли он, прежде чем разделять снова.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se è stato suddiviso prima di suddividerlo di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se foi dividida antes de a dividir novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy zostało podzielone, zanim podzielisz je ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of ze is gesplitst voordat u ze opnieuw splitst.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om den delades upp innan du delar den igen.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om den ble delt før du deler den igjen.",
    "Der kom intet klart svar. Opdater ordren for at se, om den blev opdelt, før du opdeler den igen.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, jaettiinko se, ennen kuin jaat sen uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν διαχωρίστηκε πριν τη διαχωρίσετε ξανά.",
    "Nepřišla jasná odpověď. Než ji rozdělíte znovu, obnovte objednávku a podívejte se, zda byla rozdělena.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra felosztaná, frissítse a rendelést, és nézze meg, felosztották-e.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă a fost împărțită înainte de a o împărți din nou.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали е разделена, преди да я разделите отново.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li podijeljena prije nego što je ponovno podijelite.",
    "Neprišla jasná odpoveď. Skôr než ju rozdelíte znova, obnovte objednávku a pozrite sa, či bola rozdelená.",
    "Jasen odgovor ni prispel. Preden ga znova razdelite, osvežite naročilo in preverite, ali je bilo razdeljeno.",
    "Selget vastust ei tulnud. Enne uuesti jagamist värskendage tellimust ja vaadake, kas see jagati.",
    "Skaidra atbilde netika saņemta. Pirms sadalīt vēlreiz, atsvaidziniet pasūtījumu, lai redzētu, vai tas ir sadalīts.",
    "Aiškus atsakymas negautas. Prieš dalydami dar kartą atnaujinkite užsakymą ir pažiūrėkite, ar jis buvo padalytas.",
};

constexpr Row cancellationMayHaveBeenMadeRow{
    "The order may have been cancelled",
    "Die Bestellung wurde möglicherweise storniert",
    "Es posible que el pedido se haya cancelado",
    "La commande a peut-être été annulée",
    "Возможно, заказ уже отменён",
    "L’ordine potrebbe essere stato annullato",
    "A encomenda pode ter sido cancelada",
    "Zamówienie mogło zostać anulowane",
    "De bestelling is mogelijk geannuleerd",
    "Beställningen kan ha avbrutits",
    "Bestillingen kan ha blitt kansellert",
    "Ordren kan være blevet annulleret",
    "Tilaus on ehkä peruttu",
    "Η παραγγελία ίσως ακυρώθηκε",
    "Objednávka možná byla zrušena",
    "Lehet, hogy a rendelést törölték",
    "Este posibil ca comanda să fi fost anulată",
    "Поръчката може да е отменена",
    "Narudžba je možda otkazana",
    "Objednávka možno bola zrušená",
    "Naročilo je morda preklicano",
    "Tellimus võis olla tühistatud",
    "Pasūtījums, iespējams, ir atcelts",
    "Užsakymas galėjo būti atšauktas",
};

constexpr Row orderTellsWhetherCancelledRow{
    "No clear answer came back. Refresh the order to see whether it was cancelled.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob sie storniert wurde.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si se canceló.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si elle a été annulée.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, отменён ли он.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se è stato annullato.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se foi cancelada.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy zostało anulowane.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of ze is geannuleerd.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om den avbröts.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om den ble kansellert.",
    "Der kom intet klart svar. Opdater ordren for at se, om den blev annulleret.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, peruttiinko se.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν ακυρώθηκε.",
    "Nepřišla jasná odpověď. Obnovte objednávku a podívejte se, zda byla zrušena.",
    "Nem érkezett egyértelmű válasz. Frissítse a rendelést, és nézze meg, törölték-e.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă a fost anulată.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали е отменена.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li otkazana.",
    "Neprišla jasná odpoveď. Obnovte objednávku a pozrite sa, či bola zrušená.",
    "Jasen odgovor ni prispel. Osvežite naročilo in preverite, ali je bilo preklicano.",
    "Selget vastust ei tulnud. Värskendage tellimust ja vaadake, kas see tühistati.",
    "Skaidra atbilde netika saņemta. Atsvaidziniet pasūtījumu, lai redzētu, vai tas ir atcelts.",
    "Aiškus atsakymas negautas. Atnaujinkite užsakymą ir pažiūrėkite, ar jis buvo atšauktas.",
};

constexpr Row approvalMayHaveBeenSentRow{
    "Your approval request may have been sent",
    "Ihre Freigabeanfrage wurde möglicherweise gesendet",
    "Es posible que su solicitud de aprobación se haya enviado",
    "Votre demande d’approbation a peut-être été envoyée",
    "Возможно, ваш запрос на одобрение отправлен",
    "La sua richiesta di approvazione potrebbe essere stata inviata",
    "O seu pedido de aprovação pode ter sido enviado",
    "Twoja prośba o zatwierdzenie mogła zostać wysłana",
    "Uw goedkeuringsverzoek is mogelijk verzonden",
    "Din begäran om godkännande kan ha skickats",
    "Forespørselen din om godkjenning kan ha blitt sendt",
    "Din anmodning om godkendelse kan være sendt",
    "Hyväksyntäpyyntösi on ehkä lähetetty",
    "Το αίτημα έγκρισής σας ίσως στάλθηκε",
    "Vaše žádost o schválení možná byla odeslána",
    "Lehet, hogy a jóváhagyási kérelmét elküldték",
    "Este posibil ca cererea dvs. de aprobare să fi fost trimisă",
    "Заявката Ви за одобрение може да е изпратена",
    "Vaš je zahtjev za odobrenje možda poslan",
    "Vaša žiadosť o schválenie možno bola odoslaná",
    "Vaša zahteva za odobritev je morda poslana",
    "Teie kinnitustaotlus võis olla saadetud",
    "Jūsu apstiprinājuma pieprasījums, iespējams, ir nosūtīts",
    "Jūsų patvirtinimo prašymas galėjo būti išsiųstas",
};

constexpr Row approvalNothingTellsRow{
    "No clear answer came back, and nothing here can tell whether the group owner was asked. Asking again may ask twice for one purchase.",
    "Es kam keine eindeutige Antwort, und hier lässt sich nicht erkennen, ob der Gruppeninhaber gefragt wurde. Eine erneute Anfrage kann zweimal für einen Einkauf fragen.",
    "No se recibió una respuesta clara y aquí nada indica si se consultó al propietario del grupo. Volver a solicitarlo puede pedir dos veces una misma compra.",
    "Aucune réponse claire n’est parvenue, et rien ici ne permet de savoir si le propriétaire du groupe a été sollicité. Redemander peut demander deux fois pour un même achat.",
    "Чёткий ответ не пришёл, и здесь нельзя узнать, получил ли запрос владелец группы. Повторный запрос может спросить дважды об одной покупке.",
    "Non è arrivata una risposta chiara e qui nulla indica se il proprietario del gruppo è stato interpellato. Chiedere di nuovo può chiedere due volte per un solo acquisto.",
    "Não foi recebida uma resposta clara e nada aqui indica se o proprietário do grupo foi consultado. Pedir novamente pode pedir duas vezes a mesma compra.",
    "Nie otrzymano jednoznacznej odpowiedzi i nic tutaj nie pokazuje, czy właściciel grupy został zapytany. Ponowna prośba może zapytać dwa razy o jeden zakup.",
    "Er kwam geen duidelijk antwoord en niets hier toont of de groepseigenaar is gevraagd. Opnieuw vragen kan twee keer om één aankoop vragen.",
    "Inget tydligt svar kom, och inget här visar om gruppägaren tillfrågades. Att fråga igen kan fråga två gånger om ett köp.",
    "Det kom ikke noe tydelig svar, og ingenting her viser om gruppeeieren ble spurt. Å spørre igjen kan spørre to ganger om ett kjøp.",
    "Der kom intet klart svar, og intet her viser, om gruppeejeren blev spurgt. At spørge igen kan spørge to gange om ét køb.",
    "Selvää vastausta ei tullut, eikä täällä näy, kysyttiinkö ryhmän omistajalta. Uusi pyyntö voi kysyä samasta ostosta kahdesti.",
    "Δεν ήρθε σαφής απάντηση και τίποτα εδώ δεν δείχνει αν ρωτήθηκε ο ιδιοκτήτης της ομάδας. Ένα νέο αίτημα μπορεί να ρωτήσει δύο φορές για μία αγορά.",
    "Nepřišla jasná odpověď a nic zde neukazuje, zda byl vlastník skupiny požádán. Nová žádost může požádat dvakrát o jeden nákup.",
    "Nem érkezett egyértelmű válasz, és itt semmi sem mutatja, hogy megkérdezték-e a csoport tulajdonosát. Az újabb kérés kétszer kérdezhet egy vásárlásról.",
    "Nu s-a primit un răspuns clar și nimic de aici nu arată dacă proprietarul grupului a fost întrebat. O nouă cerere poate întreba de două ori pentru o singură achiziție.",
    "Не беше получен ясен отговор и тук нищо не показва дали собственикът на групата е попитан. Нова заявка може да попита два пъти за една покупка.",
    "Nije stigao jasan odgovor i ništa ovdje ne pokazuje je li vlasnik grupe upitan. Ponovni zahtjev može dvaput pitati za jednu kupnju.",
    "Neprišla jasná odpoveď a nič tu neukazuje, či bol vlastník skupiny požiadaný. Nová žiadosť môže požiadať dvakrát o jeden nákup.",
    "Jasen odgovor ni prispel in nič tukaj ne pokaže, ali je bil lastnik skupine vprašan. Ponovna zahteva lahko za en nakup vpraša dvakrat.",
    "Selget vastust ei tulnud ja miski siin ei näita, kas grupi omanikult küsiti. Uus taotlus võib ühe ostu kohta küsida kaks korda.",
    "Skaidra atbilde netika saņemta, un nekas šeit neparāda, vai grupas īpašniekam tika jautāts. Atkārtots pieprasījums var jautāt divreiz par vienu pirkumu.",
    "Aiškus atsakymas negautas, ir niekas čia nerodo, ar grupės savininko buvo paklausta. Pakartotinis prašymas gali du kartus klausti dėl vieno pirkimo.",
};

constexpr Row sendAgainQuestionRow{
    "Send it again?",
    "Erneut senden?",
    "¿Enviarlo de nuevo?",
    "L’envoyer à nouveau ?",
    "Отправить снова?",
    "Inviarlo di nuovo?",
    "Enviar novamente?",
    "Wysłać ponownie?",
    "Opnieuw verzenden?",
    "Skicka igen?",
    "Sende på nytt?",
    "Send igen?",
    "Lähetetäänkö uudelleen?",
    "Αποστολή ξανά;",
    "Odeslat znovu?",
    "Elküldi újra?",
    "Trimiteți din nou?",
    "Да се изпрати ли отново?",
    "Poslati ponovno?",
    "Odoslať znova?",
    "Poslati znova?",
    "Kas saata uuesti?",
    "Sūtīt vēlreiz?",
    "Siųsti dar kartą?",
};

constexpr Row nothingTellsAmountRow{
    "No clear answer came back for {amount}, and nothing here can tell whether it went through. Sending it again may charge it twice.",
    "Für {amount} kam keine eindeutige Antwort, und hier lässt sich nicht erkennen, ob die Zahlung erfolgt ist. Ein erneutes Senden kann den Betrag zweimal belasten.",
    "No se recibió una respuesta clara para {amount} y aquí nada indica si se realizó. Volver a enviarlo puede cobrarlo dos veces.",
    "Aucune réponse claire n’est parvenue pour {amount}, et rien ici ne permet de savoir si le paiement a abouti. Le renvoyer peut le débiter deux fois.",
    "Для {amount} не пришёл чёткий ответ, и здесь нельзя узнать, прошёл ли платёж. Повторная отправка может списать сумму дважды.",
    "Per {amount} non è arrivata una risposta chiara e qui nulla indica se è andato a buon fine. Inviarlo di nuovo può addebitarlo due volte.",
    "Não foi recebida uma resposta clara para {amount} e nada aqui indica se foi efetuado. Enviar novamente pode cobrá-lo duas vezes.",
    "Dla {amount} nie otrzymano jednoznacznej odpowiedzi i nic tutaj nie pokazuje, czy płatność przeszła. Ponowne wysłanie może obciążyć kwotą dwa razy.",
    "Voor {amount} kwam geen duidelijk antwoord en niets hier toont of het is gelukt. Opnieuw verzenden kan het bedrag twee keer afschrijven.",
    "För {amount} kom inget tydligt svar, och inget här visar om det gick igenom. Att skicka igen kan debitera beloppet två gånger.",
    "For {amount} kom det ikke noe tydelig svar, og ingenting her viser om det gikk gjennom. Å sende på nytt kan belaste beløpet to ganger.",
    "For {amount} kom der intet klart svar, og intet her viser, om det gik igennem. At sende igen kan trække beløbet to gange.",
    "Summasta {amount} ei tullut selvää vastausta, eikä täällä näy, menikö se läpi. Uudelleen lähettäminen voi veloittaa sen kahdesti.",
    "Για το ποσό {amount} δεν ήρθε σαφής απάντηση και τίποτα εδώ δεν δείχνει αν πραγματοποιήθηκε. Η νέα αποστολή μπορεί να το χρεώσει δύο φορές.",
    "Pro {amount} nepřišla jasná odpověď a nic zde neukazuje, zda platba proběhla. Nové odeslání může částku strhnout dvakrát.",
    "A(z) {amount} összegre nem érkezett egyértelmű válasz, és itt semmi sem mutatja, hogy teljesült-e. Az újraküldés kétszer terhelheti az összeget.",
    "Pentru {amount} nu s-a primit un răspuns clar și nimic de aici nu arată dacă a fost efectuată. Retrimiterea o poate debita de două ori.",
    "За {amount} не беше получен ясен отговор и тук нищо не показва дали е преминало. Повторното изпращане може да го таксува два пъти.",
    "Za {amount} nije stigao jasan odgovor i ništa ovdje ne pokazuje je li provedeno. Ponovno slanje može ga naplatiti dvaput.",
    "Pre {amount} neprišla jasná odpoveď a nič tu neukazuje, či platba prebehla. Nové odoslanie môže sumu strhnúť dvakrát.",
    "Za {amount} jasen odgovor ni prispel in nič tukaj ne pokaže, ali je uspelo. Ponovno pošiljanje ga lahko zaračuna dvakrat.",
    "Summa {amount} kohta ei tulnud selget vastust ja miski siin ei näita, kas see läks läbi. Uuesti saatmine võib selle kaks korda maha võtta.",
    "Par {amount} netika saņemta skaidra atbilde, un nekas šeit neparāda, vai tas ir izpildīts. Atkārtota sūtīšana var to iekasēt divreiz.",
    "Dėl {amount} aiškus atsakymas negautas, ir niekas čia nerodo, ar tai įvykdyta. Siunčiant dar kartą suma gali būti nuskaičiuota du kartus.",
};

constexpr Row sendAgainRow{
    "Send Again",
    "Erneut senden",
    "Enviar de nuevo",
    "Renvoyer",
    "Отправить снова",
    "Invia di nuovo",
    "Enviar novamente",
    "Wyślij ponownie",
    "Opnieuw verzenden",
    "Skicka igen",
    "Send på nytt",
    "Send igen",
    "Lähetä uudelleen",
    "Αποστολή ξανά",
    "Odeslat znovu",
    "Újraküldés",
    "Trimiteți din nou",
    "Изпрати отново",
    "Pošalji ponovno",
    "Odoslať znova",
    "Pošlji znova",
    "Saada uuesti",
    "Sūtīt vēlreiz",
    "Siųsti dar kartą",
};

// clang-format on

} // namespace

QString topUpMayHaveGoneThrough() {
    return inForce(topUpMayHaveGoneThroughRow);
}

QString walletTellsWhetherItArrived() {
    return inForce(walletTellsWhetherItArrivedRow);
}

QString driverMayHaveBeenAccepted() {
    return inForce(driverMayHaveBeenAcceptedRow);
}

QString orderTellsWhetherAccepted() {
    return inForce(orderTellsWhetherAcceptedRow);
}

QString termsMayHaveBeenGranted() {
    return inForce(termsMayHaveBeenGrantedRow);
}

QString orderTellsWhetherOnTerms() {
    return inForce(orderTellsWhetherOnTermsRow);
}

QString driverMayHaveBeenAsked() {
    return inForce(driverMayHaveBeenAskedRow);
}

QString orderTellsWhetherItHasADriver() {
    return inForce(orderTellsWhetherItHasADriverRow);
}

QString splitMayHaveBeenMade() {
    return inForce(splitMayHaveBeenMadeRow);
}

QString orderTellsWhetherSplit() {
    return inForce(orderTellsWhetherSplitRow);
}

QString cancellationMayHaveBeenMade() {
    return inForce(cancellationMayHaveBeenMadeRow);
}

QString orderTellsWhetherCancelled() {
    return inForce(orderTellsWhetherCancelledRow);
}

QString approvalMayHaveBeenSent() {
    return inForce(approvalMayHaveBeenSentRow);
}

QString approvalNothingTells() {
    return inForce(approvalNothingTellsRow);
}

QString sendAgainQuestion() {
    return inForce(sendAgainQuestionRow);
}

QString nothingTellsAmount() {
    return inForce(nothingTellsAmountRow);
}

QString sendAgain() {
    return inForce(sendAgainRow);
}

namespace {

// What a read of the order found of a request whose outcome was open: it was not done.
// clang-format off
constexpr Row paymentWasNotMadeRow{
    "The payment was not made",
    "Die Zahlung wurde nicht ausgeführt",
    "El pago no se realizó",
    "Le paiement n’a pas été effectué",
    "Платёж не был выполнен",
    "Il pagamento non è stato effettuato",
    "O pagamento não foi efetuado",
    "Płatność nie została zrealizowana",
    "De betaling is niet uitgevoerd",
    "Betalningen genomfördes inte",
    "Betalingen ble ikke gjennomført",
    "Betalingen blev ikke gennemført",
    "Maksua ei suoritettu",
    "Η πληρωμή δεν πραγματοποιήθηκε",
    "Platba nebyla provedena",
    "A fizetés nem teljesült",
    "Plata nu a fost efectuată",
    "Плащането не е извършено",
    "Plaćanje nije izvršeno",
    "Platba nebola vykonaná",
    "Plačilo ni bilo izvedeno",
    "Makset ei tehtud",
    "Maksājums netika veikts",
    "Mokėjimas nebuvo atliktas",
};

constexpr Row driverWasNotAcceptedRow{
    "The driver was not accepted",
    "Der Fahrer wurde nicht angenommen",
    "El conductor no fue aceptado",
    "Le chauffeur n’a pas été accepté",
    "Водитель не был принят",
    "L’autista non è stato accettato",
    "O motorista não foi aceite",
    "Kierowca nie został przyjęty",
    "De chauffeur is niet geaccepteerd",
    "Föraren accepterades inte",
    "Sjåføren ble ikke akseptert",
    "Chaufføren blev ikke accepteret",
    "Kuljettajaa ei hyväksytty",
    "Ο οδηγός δεν έγινε αποδεκτός",
    "Řidič nebyl přijat",
    "A sofőr nem lett elfogadva",
    "Șoferul nu a fost acceptat",
    "Шофьорът не е приет",
    "Vozač nije prihvaćen",
    "Vodič nebol prijatý",
    "Voznik ni bil sprejet",
    "Juhti ei võetud vastu",
    "Vadītājs netika pieņemts",
    "Vairuotojas nebuvo priimtas",
};

constexpr Row termsWereNotGrantedRow{
    "The payment terms were not granted",
    "Die Zahlungsbedingungen wurden nicht gewährt",
    "Las condiciones de pago no se concedieron",
    "Les conditions de paiement n’ont pas été accordées",
    "Условия оплаты не были предоставлены",
    "I termini di pagamento non sono stati concessi",
    "As condições de pagamento não foram concedidas",
    "Warunki płatności nie zostały przyznane",
    "De betalingsvoorwaarden zijn niet toegekend",
    "Betalningsvillkoren beviljades inte",
    "Betalingsvilkårene ble ikke innvilget",
    "Betalingsbetingelserne blev ikke bevilget",
    "Maksuehtoja ei myönnetty",
    "Οι όροι πληρωμής δεν χορηγήθηκαν",
    "Platební podmínky nebyly uděleny",
    "A fizetési feltételeket nem hagyták jóvá",
    "Condițiile de plată nu au fost acordate",
    "Условията за плащане не са предоставени",
    "Uvjeti plaćanja nisu odobreni",
    "Platobné podmienky neboli udelené",
    "Plačilni pogoji niso bili odobreni",
    "Maksetingimusi ei antud",
    "Maksājuma nosacījumi netika piešķirti",
    "Mokėjimo sąlygos nebuvo suteiktos",
};

constexpr Row driverWasNotAskedRow{
    "The driver was not asked",
    "Der Fahrer wurde nicht angefragt",
    "No se solicitó al conductor",
    "Le chauffeur n’a pas été sollicité",
    "Запрос водителю не был отправлен",
    "L’autista non è stato contattato",
    "O motorista não foi contactado",
    "Kierowca nie został poproszony",
    "De chauffeur is niet gevraagd",
    "Föraren tillfrågades inte",
    "Sjåføren ble ikke spurt",
    "Chaufføren blev ikke spurgt",
    "Kuljettajalta ei pyydetty",
    "Δεν στάλθηκε αίτημα στον οδηγό",
    "Řidič nebyl požádán",
    "A sofőrt nem kérték fel",
    "Șoferul nu a fost solicitat",
    "Шофьорът не е попитан",
    "Vozač nije upitan",
    "Vodič nebol požiadaný",
    "Voznik ni bil zaprošen",
    "Juhilt ei küsitud",
    "Vadītājam netika nosūtīts pieprasījums",
    "Vairuotojo nebuvo paprašyta",
};

constexpr Row orderWasNotSplitRow{
    "The order was not split",
    "Die Bestellung wurde nicht aufgeteilt",
    "El pedido no se dividió",
    "La commande n’a pas été divisée",
    "Заказ не был разделён",
    "L’ordine non è stato diviso",
    "A encomenda não foi dividida",
    "Zamówienie nie zostało podzielone",
    "De bestelling is niet gesplitst",
    "Beställningen delades inte",
    "Bestillingen ble ikke delt",
    "Ordren blev ikke delt",
    "Tilausta ei jaettu",
    "Η παραγγελία δεν διαχωρίστηκε",
    "Objednávka nebyla rozdělena",
    "A rendelés nem lett felosztva",
    "Comanda nu a fost împărțită",
    "Поръчката не е разделена",
    "Narudžba nije podijeljena",
    "Objednávka nebola rozdelená",
    "Naročilo ni bilo razdeljeno",
    "Tellimust ei jagatud",
    "Pasūtījums netika sadalīts",
    "Užsakymas nebuvo padalytas",
};

constexpr Row orderWasNotCancelledRow{
    "The order was not cancelled",
    "Die Bestellung wurde nicht storniert",
    "El pedido no se canceló",
    "La commande n’a pas été annulée",
    "Заказ не был отменён",
    "L’ordine non è stato annullato",
    "A encomenda não foi cancelada",
    "Zamówienie nie zostało anulowane",
    "De bestelling is niet geannuleerd",
    "Beställningen avbröts inte",
    "Bestillingen ble ikke kansellert",
    "Ordren blev ikke annulleret",
    "Tilausta ei peruttu",
    "Η παραγγελία δεν ακυρώθηκε",
    "Objednávka nebyla zrušena",
    "A rendelés nem lett törölve",
    "Comanda nu a fost anulată",
    "Поръчката не е отменена",
    "Narudžba nije otkazana",
    "Objednávka nebola zrušená",
    "Naročilo ni bilo preklicano",
    "Tellimust ei tühistatud",
    "Pasūtījums netika atcelts",
    "Užsakymas nebuvo atšauktas",
};

// clang-format on

} // namespace

QString paymentWasNotMade() {
    return inForce(paymentWasNotMadeRow);
}

QString driverWasNotAccepted() {
    return inForce(driverWasNotAcceptedRow);
}

QString termsWereNotGranted() {
    return inForce(termsWereNotGrantedRow);
}

QString driverWasNotAsked() {
    return inForce(driverWasNotAskedRow);
}

QString orderWasNotSplit() {
    return inForce(orderWasNotSplitRow);
}

QString orderWasNotCancelled() {
    return inForce(orderWasNotCancelledRow);
}

} // namespace ClientTexts
