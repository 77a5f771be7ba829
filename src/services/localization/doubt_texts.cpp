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

constexpr Row auctionMayHaveStartedRow{
    "The auction may have started",
    "Die Auktion wurde möglicherweise gestartet",
    "Es posible que la subasta se haya iniciado",
    "L’enchère a peut-être commencé",
    "Возможно, аукцион уже начался",
    "L’asta potrebbe essere iniziata",
    "O leilão pode ter começado",
    "Aukcja mogła się rozpocząć",
    "De veiling is mogelijk gestart",
    "Auktionen kan ha startat",
    "Auksjonen kan ha startet",
    "Auktionen kan være startet",
    "Huutokauppa on ehkä alkanut",
    "Η δημοπρασία ίσως ξεκίνησε",
    "Aukce možná začala",
    "Lehet, hogy az aukció elindult",
    "Este posibil ca licitația să fi început",
    "Търгът може да е започнал",
    "Dražba je možda započela",
    "Aukcia možno začala",
    "Dražba se je morda začela",
    "Oksjon võis alata",
    "Izsole, iespējams, ir sākusies",
    "Aukcionas galėjo prasidėti",
};

constexpr Row orderTellsWhetherAuctionStartedRow{
    "No clear answer came back. Refresh the order to see whether its auction started before you start another.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob ihre Auktion gestartet wurde, bevor Sie eine weitere starten.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si su subasta se inició antes de iniciar otra.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si son enchère a commencé avant d’en lancer une autre.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, начался ли его аукцион, прежде чем запускать новый.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se la sua asta è iniziata prima di avviarne un’altra.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se o leilão começou antes de iniciar outro.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy jego aukcja się rozpoczęła, zanim uruchomisz kolejną.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of de veiling is gestart voordat u een nieuwe start.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om dess auktion startade innan du startar en ny.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om auksjonen startet før du starter en ny.",
    "Der kom intet klart svar. Opdater ordren for at se, om dens auktion startede, før du starter en ny.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, alkoiko sen huutokauppa, ennen kuin aloitat uuden.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν ξεκίνησε η δημοπρασία της πριν ξεκινήσετε άλλη.",
    "Nepřišla jasná odpověď. Než spustíte další, obnovte objednávku a podívejte se, zda její aukce začala.",
    "Nem érkezett egyértelmű válasz. Mielőtt újat indítana, frissítse a rendelést, és nézze meg, elindult-e az aukciója.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă licitația ei a început înainte de a porni alta.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали търгът ѝ е започнал, преди да започнете нов.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li njezina dražba započela prije nego što pokrenete novu.",
    "Neprišla jasná odpoveď. Skôr než spustíte ďalšiu, obnovte objednávku a pozrite sa, či jej aukcia začala.",
    "Jasen odgovor ni prispel. Preden začnete novo, osvežite naročilo in preverite, ali se je njegova dražba začela.",
    "Selget vastust ei tulnud. Enne uue alustamist värskendage tellimust ja vaadake, kas selle oksjon algas.",
    "Skaidra atbilde netika saņemta. Pirms sākt jaunu, atsvaidziniet pasūtījumu, lai redzētu, vai tā izsole ir sākusies.",
    "Aiškus atsakymas negautas. Prieš pradėdami naują, atnaujinkite užsakymą ir pažiūrėkite, ar jo aukcionas prasidėjo.",
};

constexpr Row driverRequestMayHaveBeenCancelledRow{
    "The driver request may have been cancelled",
    "Die Fahreranfrage wurde möglicherweise storniert",
    "Es posible que la solicitud de conductor se haya cancelado",
    "La demande de chauffeur a peut-être été annulée",
    "Возможно, запрос водителя уже отменён",
    "La richiesta di autista potrebbe essere stata annullata",
    "O pedido de motorista pode ter sido cancelado",
    "Prośba o kierowcę mogła zostać anulowana",
    "De chauffeursaanvraag is mogelijk geannuleerd",
    "Förarförfrågan kan ha avbrutits",
    "Sjåførforespørselen kan ha blitt kansellert",
    "Chaufføranmodningen kan være blevet annulleret",
    "Kuljettajapyyntö on ehkä peruttu",
    "Το αίτημα οδηγού ίσως ακυρώθηκε",
    "Žádost o řidiče možná byla zrušena",
    "Lehet, hogy a sofőrkérést törölték",
    "Este posibil ca solicitarea de șofer să fi fost anulată",
    "Заявката за шофьор може да е отменена",
    "Zahtjev za vozačem možda je otkazan",
    "Žiadosť o vodiča možno bola zrušená",
    "Zahteva za voznika je morda preklicana",
    "Juhi päring võis olla tühistatud",
    "Vadītāja pieprasījums, iespējams, ir atcelts",
    "Vairuotojo užklausa galėjo būti atšaukta",
};

constexpr Row orderTellsWhetherDriverRequestCancelledRow{
    "No clear answer came back. Refresh the order to see whether its driver request was cancelled.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob ihre Fahreranfrage storniert wurde.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si se canceló su solicitud de conductor.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si sa demande de chauffeur a été annulée.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, отменён ли его запрос водителя.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se la sua richiesta di autista è stata annullata.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se o pedido de motorista foi cancelado.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy prośba o kierowcę została anulowana.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of de chauffeursaanvraag is geannuleerd.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om dess förarförfrågan avbröts.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om sjåførforespørselen ble kansellert.",
    "Der kom intet klart svar. Opdater ordren for at se, om dens chaufføranmodning blev annulleret.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, peruttiinko sen kuljettajapyyntö.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν ακυρώθηκε το αίτημα οδηγού της.",
    "Nepřišla jasná odpověď. Obnovte objednávku a podívejte se, zda byla její žádost o řidiče zrušena.",
    "Nem érkezett egyértelmű válasz. Frissítse a rendelést, és nézze meg, törölték-e a sofőrkérését.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă solicitarea ei de șofer a fost anulată.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали заявката ѝ за шофьор е отменена.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li njezin zahtjev za vozačem otkazan.",
    "Neprišla jasná odpoveď. Obnovte objednávku a pozrite sa, či bola jej žiadosť o vodiča zrušená.",
    "Jasen odgovor ni prispel. Osvežite naročilo in preverite, ali je bila njegova zahteva za voznika preklicana.",
    "Selget vastust ei tulnud. Värskendage tellimust ja vaadake, kas selle juhi päring tühistati.",
    "Skaidra atbilde netika saņemta. Atsvaidziniet pasūtījumu, lai redzētu, vai tā vadītāja pieprasījums ir atcelts.",
    "Aiškus atsakymas negautas. Atnaujinkite užsakymą ir pažiūrėkite, ar jo vairuotojo užklausa buvo atšaukta.",
};

constexpr Row deliveryServiceMayBeOffRow{
    "The delivery service may have been turned off",
    "Der Lieferdienst wurde möglicherweise abgeschaltet",
    "Es posible que el servicio de entrega se haya desactivado",
    "Le service de livraison a peut-être été désactivé",
    "Возможно, служба доставки уже отключена",
    "Il servizio di consegna potrebbe essere stato disattivato",
    "O serviço de entrega pode ter sido desativado",
    "Usługa dostawy mogła zostać wyłączona",
    "De bezorgdienst is mogelijk uitgeschakeld",
    "Leveranstjänsten kan ha stängts av",
    "Leveringstjenesten kan ha blitt slått av",
    "Leveringstjenesten kan være blevet slået fra",
    "Toimituspalvelu on ehkä poistettu käytöstä",
    "Η υπηρεσία παράδοσης ίσως απενεργοποιήθηκε",
    "Doručovací služba možná byla vypnuta",
    "Lehet, hogy a szállítási szolgáltatást kikapcsolták",
    "Este posibil ca serviciul de livrare să fi fost dezactivat",
    "Услугата за доставка може да е изключена",
    "Usluga dostave možda je isključena",
    "Doručovacia služba možno bola vypnutá",
    "Storitev dostave je morda izklopljena",
    "Tarneteenus võis olla välja lülitatud",
    "Piegādes pakalpojums, iespējams, ir izslēgts",
    "Pristatymo paslauga galėjo būti išjungta",
};

constexpr Row orderTellsWhetherOwnShippingRow{
    "No clear answer came back. Refresh the order to see whether you now arrange its shipping yourself.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob Sie ihren Versand jetzt selbst organisieren.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si ahora organiza usted mismo su envío.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si vous organisez désormais son expédition vous-même.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, организуете ли вы теперь его доставку сами.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se ora organizza lei stesso la spedizione.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se agora organiza o envio por conta própria.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy teraz sam organizujesz jego wysyłkę.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of u de verzending nu zelf regelt.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om du nu ordnar dess frakt själv.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om du nå ordner frakten selv.",
    "Der kom intet klart svar. Opdater ordren for at se, om du nu selv arrangerer dens forsendelse.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, järjestätkö nyt sen kuljetuksen itse.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν κανονίζετε πλέον μόνοι σας την αποστολή της.",
    "Nepřišla jasná odpověď. Obnovte objednávku a podívejte se, zda nyní její dopravu zajišťujete sami.",
    "Nem érkezett egyértelmű válasz. Frissítse a rendelést, és nézze meg, most Ön intézi-e a szállítását.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă acum vă ocupați singur de transportul ei.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали сега сами организирате доставката ѝ.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite organizirate li sada sami njezinu dostavu.",
    "Neprišla jasná odpoveď. Obnovte objednávku a pozrite sa, či teraz jej prepravu zabezpečujete sami.",
    "Jasen odgovor ni prispel. Osvežite naročilo in preverite, ali zdaj sami urejate njegovo dostavo.",
    "Selget vastust ei tulnud. Värskendage tellimust ja vaadake, kas korraldate nüüd selle saatmise ise.",
    "Skaidra atbilde netika saņemta. Atsvaidziniet pasūtījumu, lai redzētu, vai tagad tā piegādi organizējat paši.",
    "Aiškus atsakymas negautas. Atnaujinkite užsakymą ir pažiūrėkite, ar dabar jo siuntimą organizuojate patys.",
};

constexpr Row receiptMayHaveBeenConfirmedRow{
    "The receipt may have been confirmed",
    "Der Empfang wurde möglicherweise bestätigt",
    "Es posible que la recepción se haya confirmado",
    "La réception a peut-être été confirmée",
    "Возможно, получение уже подтверждено",
    "La ricezione potrebbe essere stata confermata",
    "A receção pode ter sido confirmada",
    "Odbiór mógł zostać potwierdzony",
    "De ontvangst is mogelijk bevestigd",
    "Mottagandet kan ha bekräftats",
    "Mottaket kan ha blitt bekreftet",
    "Modtagelsen kan være blevet bekræftet",
    "Vastaanotto on ehkä vahvistettu",
    "Η παραλαβή ίσως επιβεβαιώθηκε",
    "Převzetí možná bylo potvrzeno",
    "Lehet, hogy az átvételt megerősítették",
    "Este posibil ca primirea să fi fost confirmată",
    "Получаването може да е потвърдено",
    "Primitak je možda potvrđen",
    "Prevzatie možno bolo potvrdené",
    "Prejem je morda potrjen",
    "Kättesaamine võis olla kinnitatud",
    "Saņemšana, iespējams, ir apstiprināta",
    "Gavimas galėjo būti patvirtintas",
};

constexpr Row orderTellsWhetherReceivedRow{
    "No clear answer came back. Refresh the order to see whether its receipt was confirmed.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Bestellung, um zu sehen, ob ihr Empfang bestätigt wurde.",
    "No se recibió una respuesta clara. Actualice el pedido para ver si se confirmó su recepción.",
    "Aucune réponse claire n’est parvenue. Actualisez la commande pour voir si sa réception a été confirmée.",
    "Чёткий ответ не пришёл. Обновите заказ, чтобы увидеть, подтверждено ли его получение.",
    "Non è arrivata una risposta chiara. Aggiorni l’ordine per vedere se la sua ricezione è stata confermata.",
    "Não foi recebida uma resposta clara. Atualize a encomenda para ver se a receção foi confirmada.",
    "Nie otrzymano jednoznacznej odpowiedzi. Odśwież zamówienie, aby sprawdzić, czy jego odbiór został potwierdzony.",
    "Er kwam geen duidelijk antwoord. Vernieuw de bestelling om te zien of de ontvangst is bevestigd.",
    "Inget tydligt svar kom. Uppdatera beställningen för att se om mottagandet bekräftades.",
    "Det kom ikke noe tydelig svar. Oppdater bestillingen for å se om mottaket ble bekreftet.",
    "Der kom intet klart svar. Opdater ordren for at se, om modtagelsen blev bekræftet.",
    "Selvää vastausta ei tullut. Päivitä tilaus nähdäksesi, vahvistettiinko sen vastaanotto.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε την παραγγελία για να δείτε αν επιβεβαιώθηκε η παραλαβή της.",
    "Nepřišla jasná odpověď. Obnovte objednávku a podívejte se, zda bylo její převzetí potvrzeno.",
    "Nem érkezett egyértelmű válasz. Frissítse a rendelést, és nézze meg, megerősítették-e az átvételét.",
    "Nu s-a primit un răspuns clar. Reîmprospătați comanda pentru a vedea dacă primirea ei a fost confirmată.",
    "Не беше получен ясен отговор. Опреснете поръчката, за да видите дали получаването ѝ е потвърдено.",
    "Nije stigao jasan odgovor. Osvježite narudžbu da vidite je li njezin primitak potvrđen.",
    "Neprišla jasná odpoveď. Obnovte objednávku a pozrite sa, či bolo jej prevzatie potvrdené.",
    "Jasen odgovor ni prispel. Osvežite naročilo in preverite, ali je bil njegov prejem potrjen.",
    "Selget vastust ei tulnud. Värskendage tellimust ja vaadake, kas selle kättesaamine kinnitati.",
    "Skaidra atbilde netika saņemta. Atsvaidziniet pasūtījumu, lai redzētu, vai tā saņemšana ir apstiprināta.",
    "Aiškus atsakymas negautas. Atnaujinkite užsakymą ir pažiūrėkite, ar jo gavimas buvo patvirtintas.",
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

constexpr Row decisionMayHaveBeenRecordedRow{
    "Your decision may have been recorded",
    "Ihre Entscheidung wurde möglicherweise gespeichert",
    "Es posible que su decisión se haya registrado",
    "Votre décision a peut-être été enregistrée",
    "Возможно, ваше решение сохранено",
    "La sua decisione potrebbe essere stata registrata",
    "A sua decisão pode ter sido registada",
    "Twoja decyzja mogła zostać zapisana",
    "Uw beslissing is mogelijk vastgelegd",
    "Ditt beslut kan ha registrerats",
    "Avgjørelsen din kan ha blitt registrert",
    "Din beslutning kan være registreret",
    "Päätöksesi on ehkä tallennettu",
    "Η απόφασή σας ίσως καταχωρίστηκε",
    "Vaše rozhodnutí možná bylo zaznamenáno",
    "Lehet, hogy a döntését rögzítették",
    "Este posibil ca decizia dvs. să fi fost înregistrată",
    "Решението Ви може да е записано",
    "Vaša je odluka možda zabilježena",
    "Vaše rozhodnutie možno bolo zaznamenané",
    "Vaša odločitev je morda zabeležena",
    "Teie otsus võis olla salvestatud",
    "Jūsu lēmums, iespējams, ir reģistrēts",
    "Jūsų sprendimas galėjo būti užregistruotas",
};

constexpr Row groupListTellsWhetherDecidedRow{
    "No clear answer came back. The purchase is listed again only if the group did not record your decision.",
    "Es kam keine eindeutige Antwort. Der Einkauf wird nur dann wieder aufgeführt, wenn die Gruppe Ihre Entscheidung nicht gespeichert hat.",
    "No se recibió una respuesta clara. La compra vuelve a aparecer solo si el grupo no registró su decisión.",
    "Aucune réponse claire n’est parvenue. L’achat ne réapparaît que si le groupe n’a pas enregistré votre décision.",
    "Чёткий ответ не пришёл. Покупка снова появится в списке, только если группа не сохранила ваше решение.",
    "Non è arrivata una risposta chiara. L’acquisto ricompare solo se il gruppo non ha registrato la sua decisione.",
    "Não foi recebida uma resposta clara. A compra só volta a aparecer se o grupo não tiver registado a sua decisão.",
    "Nie otrzymano jednoznacznej odpowiedzi. Zakup pojawi się ponownie tylko wtedy, gdy grupa nie zapisała Twojej decyzji.",
    "Er kwam geen duidelijk antwoord. De aankoop verschijnt alleen weer als de groep uw beslissing niet heeft vastgelegd.",
    "Inget tydligt svar kom. Köpet visas igen bara om gruppen inte registrerade ditt beslut.",
    "Det kom ikke noe tydelig svar. Kjøpet vises igjen bare hvis gruppen ikke registrerte avgjørelsen din.",
    "Der kom intet klart svar. Købet vises kun igen, hvis gruppen ikke registrerede din beslutning.",
    "Selvää vastausta ei tullut. Ostos näkyy uudelleen vain, jos ryhmä ei tallentanut päätöstäsi.",
    "Δεν ήρθε σαφής απάντηση. Η αγορά εμφανίζεται ξανά μόνο αν η ομάδα δεν καταχώρισε την απόφασή σας.",
    "Nepřišla jasná odpověď. Nákup se znovu zobrazí jen tehdy, pokud skupina vaše rozhodnutí nezaznamenala.",
    "Nem érkezett egyértelmű válasz. A vásárlás csak akkor jelenik meg újra, ha a csoport nem rögzítette a döntését.",
    "Nu s-a primit un răspuns clar. Achiziția apare din nou doar dacă grupul nu v-a înregistrat decizia.",
    "Не беше получен ясен отговор. Покупката се показва отново само ако групата не е записала решението Ви.",
    "Nije stigao jasan odgovor. Kupnja se ponovno prikazuje samo ako grupa nije zabilježila vašu odluku.",
    "Neprišla jasná odpoveď. Nákup sa znova zobrazí, len ak skupina vaše rozhodnutie nezaznamenala.",
    "Jasen odgovor ni prispel. Nakup se znova prikaže le, če skupina vaše odločitve ni zabeležila.",
    "Selget vastust ei tulnud. Ost kuvatakse uuesti ainult siis, kui grupp teie otsust ei salvestanud.",
    "Skaidra atbilde netika saņemta. Pirkums atkal parādās tikai tad, ja grupa jūsu lēmumu nereģistrēja.",
    "Aiškus atsakymas negautas. Pirkimas vėl rodomas tik tada, jei grupė jūsų sprendimo neužregistravo.",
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

constexpr Row paymentOfAmountMayHaveBeenTakenRow{
    "No clear answer came back for the payment of {amount}, and it may have been charged. Ordering these lines another way may have you pay for them twice.",
    "Für die Zahlung von {amount} kam keine eindeutige Antwort, und sie wurde möglicherweise belastet. Bestellen Sie diese Positionen auf andere Weise, zahlen Sie sie womöglich zweimal.",
    "No se recibió una respuesta clara para el pago de {amount}, y es posible que se haya cobrado. Pedir estas líneas de otra forma puede hacerle pagarlas dos veces.",
    "Aucune réponse claire n’est parvenue pour le paiement de {amount}, qui a peut-être été débité. Commander ces lignes autrement peut vous les faire payer deux fois.",
    "По платежу на {amount} не пришёл чёткий ответ, и сумма, возможно, уже списана. Заказав эти позиции другим способом, Вы можете оплатить их дважды.",
    "Per il pagamento di {amount} non è arrivata una risposta chiara e potrebbe essere stato addebitato. Ordinare queste righe in un altro modo può farle pagare due volte.",
    "Não foi recebida uma resposta clara para o pagamento de {amount}, que pode ter sido cobrado. Encomendar estas linhas de outra forma pode fazê-lo pagá-las duas vezes.",
    "Dla płatności {amount} nie otrzymano jednoznacznej odpowiedzi i mogła ona zostać pobrana. Zamówienie tych pozycji w inny sposób może oznaczać zapłatę za nie dwa razy.",
    "Voor de betaling van {amount} kwam geen duidelijk antwoord en deze is mogelijk afgeschreven. Deze regels op een andere manier bestellen kan betekenen dat u ze twee keer betaalt.",
    "För betalningen på {amount} kom inget tydligt svar, och den kan ha debiterats. Att beställa raderna på annat sätt kan innebära att du betalar dem två gånger.",
    "For betalingen på {amount} kom det ikke noe tydelig svar, og den kan være belastet. Bestiller du linjene på en annen måte, kan du komme til å betale dem to ganger.",
    "For betalingen på {amount} kom der intet klart svar, og den kan være trukket. Bestiller du linjerne på en anden måde, kan du komme til at betale dem to gange.",
    "Maksusta {amount} ei tullut selvää vastausta, ja se on ehkä veloitettu. Jos tilaat nämä rivit toisella tavalla, saatat maksaa ne kahdesti.",
    "Για την πληρωμή {amount} δεν ήρθε σαφής απάντηση και ίσως έχει χρεωθεί. Αν παραγγείλετε αυτές τις γραμμές με άλλον τρόπο, ίσως τις πληρώσετε δύο φορές.",
    "Pro platbu {amount} nepřišla jasná odpověď a mohla být stržena. Objednáte-li tyto položky jinak, můžete je zaplatit dvakrát.",
    "A(z) {amount} összegű fizetésre nem érkezett egyértelmű válasz, és lehet, hogy terhelték. Ha ezeket a tételeket más módon rendeli meg, kétszer fizethet értük.",
    "Pentru plata de {amount} nu s-a primit un răspuns clar și este posibil să fi fost debitată. Comandând aceste linii altfel, le puteți plăti de două ori.",
    "За плащането от {amount} не дойде ясен отговор и то може да е таксувано. Ако поръчате тези редове по друг начин, може да ги платите два пъти.",
    "Za plaćanje od {amount} nije stigao jasan odgovor i možda je naplaćeno. Naručite li ove stavke na drugi način, možda ćete ih platiti dvaput.",
    "Pre platbu {amount} neprišla jasná odpoveď a mohla byť stiahnutá. Ak tieto položky objednáte inak, môžete ich zaplatiť dvakrát.",
    "Za plačilo {amount} jasen odgovor ni prispel in je morda bilo bremenjeno. Če te postavke naročite drugače, jih boste morda plačali dvakrat.",
    "Makse {amount} kohta ei tulnud selget vastust ja see võidi maha võtta. Kui tellite need read muul viisil, võite nende eest kaks korda maksta.",
    "Par maksājumu {amount} netika saņemta skaidra atbilde, un tas, iespējams, ir iekasēts. Pasūtot šīs pozīcijas citādi, Jūs varat par tām samaksāt divreiz.",
    "Dėl {amount} mokėjimo aiškus atsakymas negautas, ir jis galėjo būti nuskaičiuotas. Užsakę šias eilutes kitaip, galite už jas sumokėti du kartus.",
};

constexpr Row orderOfLineMayHaveBeenPlacedRow{
    "An order of {line} for {amount} may have been placed although no clear answer came back. Look on the Orders page first: sending it again places it once more.",
    "Eine Bestellung von {line} über {amount} wurde möglicherweise aufgegeben, obwohl keine eindeutige Antwort kam. Sehen Sie zuerst auf der Seite „Bestellungen“ nach: Erneutes Senden gibt sie noch einmal auf.",
    "Es posible que se haya realizado un pedido de {line} por {amount} aunque no llegó una respuesta clara. Consulte primero la página Pedidos: enviarlo de nuevo lo realiza otra vez.",
    "Une commande de {line} pour {amount} a peut-être été passée bien qu’aucune réponse claire ne soit arrivée. Consultez d’abord la page Commandes : la renvoyer la passe une nouvelle fois.",
    "Заказ {line} на {amount}, возможно, был оформлен, хотя чёткого ответа не пришло. Сначала проверьте страницу «Заказы»: повторная отправка оформит его ещё раз.",
    "Un ordine di {line} per {amount} potrebbe essere stato effettuato anche se non è arrivata una risposta chiara. Controlla prima la pagina Ordini: inviarlo di nuovo lo effettua un’altra volta.",
    "Uma encomenda de {line} de {amount} pode ter sido efetuada embora não tenha chegado uma resposta clara. Consulte primeiro a página Pedidos: enviá-la novamente efetua-a outra vez.",
    "Zamówienie {line} na {amount} mogło zostać złożone, choć nie nadeszła jasna odpowiedź. Najpierw sprawdź stronę Zamówienia: ponowne wysłanie złoży je jeszcze raz.",
    "Er is mogelijk een bestelling van {line} voor {amount} geplaatst, hoewel er geen duidelijk antwoord kwam. Kijk eerst op de pagina Bestellingen: opnieuw verzenden plaatst haar nog een keer.",
    "En beställning av {line} på {amount} kan ha lagts trots att inget tydligt svar kom. Titta först på sidan Beställningar: att skicka igen lägger den en gång till.",
    "En bestilling av {line} på {amount} kan ha blitt lagt inn selv om det ikke kom noe klart svar. Se først på siden Bestillinger: sender du den på nytt, legges den inn én gang til.",
    "En ordre på {line} til {amount} kan være afgivet, selv om der ikke kom noget klart svar. Se først på siden Ordrer: sender du den igen, afgives den en gang til.",
    "Tilaus {line} ({amount}) on ehkä tehty, vaikka selvää vastausta ei tullut. Katso ensin Tilaukset-sivu: uudelleen lähettäminen tekee sen vielä kerran.",
    "Μια παραγγελία {line} για {amount} μπορεί να έχει καταχωριστεί, αν και δεν ήρθε σαφής απάντηση. Δείτε πρώτα τη σελίδα Παραγγελίες: η νέα αποστολή την καταχωρίζει ξανά.",
    "Objednávka {line} za {amount} mohla být zadána, přestože nepřišla jasná odpověď. Nejprve se podívejte na stránku Objednávky: nové odeslání ji zadá ještě jednou.",
    "Lehet, hogy létrejött egy {line} rendelés {amount} összegben, bár nem érkezett egyértelmű válasz. Előbb nézze meg a Rendelések oldalt: az újraküldés még egyszer leadja.",
    "Este posibil să fi fost plasată o comandă de {line} pentru {amount}, deși nu a venit un răspuns clar. Verificați mai întâi pagina Comenzi: retrimiterea o plasează încă o dată.",
    "Възможно е да е направена поръчка на {line} за {amount}, въпреки че не дойде ясен отговор. Първо проверете страницата „Поръчки“: повторното изпращане ще я направи още веднъж.",
    "Narudžba {line} za {amount} možda je poslana iako nije stigao jasan odgovor. Najprije pogledajte stranicu Narudžbe: ponovno slanje šalje je još jednom.",
    "Objednávka {line} za {amount} mohla byť zadaná, hoci neprišla jasná odpoveď. Najprv si pozrite stránku Objednávky: nové odoslanie ju zadá ešte raz.",
    "Naročilo {line} za {amount} je morda oddano, čeprav jasnega odgovora ni bilo. Najprej poglejte stran Naročila: ponovno pošiljanje ga odda še enkrat.",
    "Tellimus {line} summas {amount} võib olla esitatud, kuigi selget vastust ei tulnud. Vaadake esmalt lehte Tellimused: uuesti saatmine esitab selle veel kord.",
    "Iespējams, pasūtījums {line} par {amount} ir veikts, lai gan skaidra atbilde netika saņemta. Vispirms apskatiet lapu Pasūtījumi: sūtot vēlreiz, tas tiks veikts vēlreiz.",
    "Užsakymas {line} už {amount} galėjo būti pateiktas, nors aiškaus atsakymo negauta. Pirmiausia peržiūrėkite puslapį Užsakymai: siunčiant dar kartą jis bus pateiktas dar kartą.",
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

constexpr Row walletTellsWhetherPaidRow{
    "No clear answer came back. Refresh the wallet to see whether the payment was taken before you pay again.",
    "Es kam keine eindeutige Antwort. Aktualisieren Sie die Wallet, um zu sehen, ob die Zahlung abgebucht wurde, bevor Sie erneut zahlen.",
    "No se recibió una respuesta clara. Actualice el monedero para ver si se cobró el pago antes de volver a pagar.",
    "Aucune réponse claire n’est parvenue. Actualisez le portefeuille pour voir si le paiement a été prélevé avant de payer à nouveau.",
    "Чёткий ответ не пришёл. Обновите кошелёк, чтобы увидеть, был ли списан платёж, прежде чем платить снова.",
    "Non è arrivata una risposta chiara. Aggiorni il portafoglio per vedere se il pagamento è stato addebitato prima di pagare di nuovo.",
    "Não foi recebida uma resposta clara. Atualize a carteira para ver se o pagamento foi debitado antes de pagar novamente.",
    "Nie nadeszła jednoznaczna odpowiedź. Odśwież portfel, aby sprawdzić, czy płatność została pobrana, zanim zapłacisz ponownie.",
    "Er kwam geen duidelijk antwoord. Vernieuw de portemonnee om te zien of de betaling is afgeschreven voordat u opnieuw betaalt.",
    "Inget tydligt svar kom. Uppdatera plånboken för att se om betalningen drogs innan du betalar igen.",
    "Det kom ikke noe tydelig svar. Oppdater lommeboken for å se om betalingen ble trukket før du betaler igjen.",
    "Der kom ikke noget klart svar. Opdater tegnebogen for at se, om betalingen blev trukket, før du betaler igen.",
    "Selvää vastausta ei tullut. Päivitä lompakko nähdäksesi, veloitettiinko maksu, ennen kuin maksat uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ανανεώστε το πορτοφόλι για να δείτε αν χρεώθηκε η πληρωμή πριν πληρώσετε ξανά.",
    "Nepřišla jasná odpověď. Obnovte peněženku a zjistěte, zda byla platba stržena, než zaplatíte znovu.",
    "Nem érkezett egyértelmű válasz. Frissítse a tárcát, hogy lássa, levonták-e a fizetést, mielőtt újra fizet.",
    "Nu a venit un răspuns clar. Reîmprospătați portofelul pentru a vedea dacă plata a fost retrasă înainte de a plăti din nou.",
    "Не дойде ясен отговор. Опреснете портфейла, за да видите дали плащането е изтеглено, преди да платите отново.",
    "Nije stigao jasan odgovor. Osvježite novčanik da vidite je li plaćanje naplaćeno prije nego što ponovno platite.",
    "Neprišla jasná odpoveď. Obnovte peňaženku a zistite, či bola platba stiahnutá, skôr než zaplatíte znova.",
    "Jasen odgovor ni prispel. Osvežite denarnico, da vidite, ali je bilo plačilo odtegnjeno, preden znova plačate.",
    "Selget vastust ei tulnud. Värskendage rahakotti, et näha, kas makse võeti, enne kui uuesti maksate.",
    "Skaidra atbilde netika saņemta. Atsvaidziniet maku, lai redzētu, vai maksājums tika noņemts, pirms maksājat vēlreiz.",
    "Aiškaus atsakymo negauta. Atnaujinkite piniginę, kad pamatytumėte, ar mokėjimas nuskaičiuotas, prieš mokėdami dar kartą.",
};

constexpr Row topUpNotMadeRow{
    "The wallet shows no such top-up: nothing was added. You can top up again.",
    "Die Wallet zeigt keine solche Aufladung: Es wurde nichts gutgeschrieben. Sie können erneut aufladen.",
    "El monedero no muestra esa recarga: no se añadió nada. Puede volver a recargar.",
    "Le portefeuille n’affiche aucun rechargement de ce type : rien n’a été ajouté. Vous pouvez recharger à nouveau.",
    "В кошельке нет такого пополнения: ничего не зачислено. Вы можете пополнить снова.",
    "Il portafoglio non mostra questa ricarica: non è stato aggiunto nulla. Può ricaricare di nuovo.",
    "A carteira não mostra esse carregamento: nada foi adicionado. Pode carregar novamente.",
    "Portfel nie pokazuje takiego doładowania: nic nie dodano. Możesz doładować ponownie.",
    "De portemonnee toont zo’n opwaardering niet: er is niets bijgeschreven. U kunt opnieuw opwaarderen.",
    "Plånboken visar ingen sådan påfyllning: inget lades till. Du kan fylla på igen.",
    "Lommeboken viser ingen slik påfylling: ingenting ble lagt til. Du kan fylle på igjen.",
    "Tegnebogen viser ingen sådan optankning: intet blev tilføjet. Du kan tanke op igen.",
    "Lompakossa ei näy tällaista latausta: mitään ei lisätty. Voit ladata uudelleen.",
    "Το πορτοφόλι δεν δείχνει τέτοια φόρτωση: δεν προστέθηκε τίποτα. Μπορείτε να φορτώσετε ξανά.",
    "Peněženka takové dobití neukazuje: nic nebylo připsáno. Můžete dobít znovu.",
    "A tárca nem mutat ilyen feltöltést: semmi sem került jóváírásra. Újra feltöltheti.",
    "Portofelul nu arată o astfel de alimentare: nu s-a adăugat nimic. Puteți alimenta din nou.",
    "Портфейлът не показва такова зареждане: нищо не е добавено. Можете да заредите отново.",
    "Novčanik ne prikazuje takvu nadoplatu: ništa nije dodano. Možete ponovno nadoplatiti.",
    "Peňaženka také dobitie neukazuje: nič nebolo pripísané. Môžete dobiť znova.",
    "Denarnica ne kaže takega polnjenja: nič ni bilo dodano. Lahko znova napolnite.",
    "Rahakott ei näita sellist laadimist: midagi ei lisatud. Võite uuesti laadida.",
    "Makā šāda papildināšana nav redzama: nekas netika pievienots. Varat papildināt vēlreiz.",
    "Piniginėje tokio papildymo nėra: nieko nepridėta. Galite papildyti dar kartą.",
};

constexpr Row walletPaymentNotMadeRow{
    "The wallet shows no such payment: nothing was taken. You can pay again.",
    "Die Wallet zeigt keine solche Zahlung: Es wurde nichts abgebucht. Sie können erneut zahlen.",
    "El monedero no muestra ese pago: no se cobró nada. Puede volver a pagar.",
    "Le portefeuille n’affiche aucun paiement de ce type : rien n’a été prélevé. Vous pouvez payer à nouveau.",
    "В кошельке нет такого платежа: ничего не списано. Вы можете оплатить снова.",
    "Il portafoglio non mostra questo pagamento: non è stato addebitato nulla. Può pagare di nuovo.",
    "A carteira não mostra esse pagamento: nada foi debitado. Pode pagar novamente.",
    "Portfel nie pokazuje takiej płatności: nic nie pobrano. Możesz zapłacić ponownie.",
    "De portemonnee toont zo’n betaling niet: er is niets afgeschreven. U kunt opnieuw betalen.",
    "Plånboken visar ingen sådan betalning: inget drogs. Du kan betala igen.",
    "Lommeboken viser ingen slik betaling: ingenting ble trukket. Du kan betale igjen.",
    "Tegnebogen viser ingen sådan betaling: intet blev trukket. Du kan betale igen.",
    "Lompakossa ei näy tällaista maksua: mitään ei veloitettu. Voit maksaa uudelleen.",
    "Το πορτοφόλι δεν δείχνει τέτοια πληρωμή: δεν χρεώθηκε τίποτα. Μπορείτε να πληρώσετε ξανά.",
    "Peněženka takovou platbu neukazuje: nic nebylo strženo. Můžete zaplatit znovu.",
    "A tárca nem mutat ilyen fizetést: semmit sem vontak le. Újra fizethet.",
    "Portofelul nu arată o astfel de plată: nu s-a retras nimic. Puteți plăti din nou.",
    "Портфейлът не показва такова плащане: нищо не е изтеглено. Можете да платите отново.",
    "Novčanik ne prikazuje takvo plaćanje: ništa nije naplaćeno. Možete ponovno platiti.",
    "Peňaženka takú platbu neukazuje: nič nebolo stiahnuté. Môžete zaplatiť znova.",
    "Denarnica ne kaže takega plačila: nič ni bilo odtegnjeno. Lahko znova plačate.",
    "Rahakott ei näita sellist makset: midagi ei võetud. Võite uuesti maksta.",
    "Makā šāds maksājums nav redzams: nekas netika noņemts. Varat maksāt vēlreiz.",
    "Piniginėje tokio mokėjimo nėra: nieko nenuskaičiuota. Galite mokėti dar kartą.",
};

constexpr Row walletPaymentMadeRow{
    "The wallet shows the payment: Complete Order places the orders on it.",
    "Die Wallet zeigt die Zahlung: „Bestellung abschließen“ gibt die Bestellungen darauf auf.",
    "El monedero muestra el pago: «Completar pedido» realiza los pedidos con él.",
    "Le portefeuille affiche le paiement : « Finaliser la commande » passe les commandes sur celui-ci.",
    "Кошелёк показывает платёж: «Завершить заказ» оформит заказы на него.",
    "Il portafoglio mostra il pagamento: «Completa ordine» effettua gli ordini su di esso.",
    "A carteira mostra o pagamento: «Concluir encomenda» faz as encomendas com ele.",
    "Portfel pokazuje płatność: „Sfinalizuj zamówienie” złoży na nią zamówienia.",
    "De portemonnee toont de betaling: ‘Bestelling afronden’ plaatst de bestellingen daarop.",
    "Plånboken visar betalningen: ”Slutför beställning” lägger beställningarna på den.",
    "Lommeboken viser betalingen: «Fullfør bestilling» legger inn bestillingene på den.",
    "Tegnebogen viser betalingen: “Gennemfør ordre” afgiver ordrerne på den.",
    "Lompakossa näkyy maksu: ”Viimeistele tilaus” tekee tilaukset sillä.",
    "Το πορτοφόλι δείχνει την πληρωμή: η «Ολοκλήρωση παραγγελίας» κάνει τις παραγγελίες με αυτήν.",
    "Peněženka platbu ukazuje: „Dokončit objednávku“ na ni zadá objednávky.",
    "A tárca mutatja a fizetést: a „Rendelés véglegesítése“ erre adja le a rendeléseket.",
    "Portofelul arată plata: „Finalizează comanda” plasează comenzile pe aceasta.",
    "Портфейлът показва плащането: „Завърши поръчката“ прави поръчките с него.",
    "Novčanik prikazuje plaćanje: „Dovrši narudžbu” postavlja narudžbe na njega.",
    "Peňaženka platbu ukazuje: „Dokončiť objednávku“ na ňu zadá objednávky.",
    "Denarnica kaže plačilo: »Zaključi naročilo« odda naročila nanj.",
    "Rahakott näitab makset: „Vormista tellimus“ esitab tellimused selle peale.",
    "Makā redzams maksājums: “Pabeigt pasūtījumu” veic pasūtījumus ar to.",
    "Piniginėje matomas mokėjimas: „Užbaigti užsakymą“ pateiks užsakymus su juo.",
};

// What a read of the order found of a request whose outcome was open: it was not done.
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

constexpr Row auctionWasNotStartedRow{
    "The auction was not started",
    "Die Auktion wurde nicht gestartet",
    "La subasta no se inició",
    "L’enchère n’a pas été lancée",
    "Аукцион не был запущен",
    "L’asta non è stata avviata",
    "O leilão não foi iniciado",
    "Aukcja nie została rozpoczęta",
    "De veiling is niet gestart",
    "Auktionen startades inte",
    "Auksjonen ble ikke startet",
    "Auktionen blev ikke startet",
    "Huutokauppaa ei aloitettu",
    "Η δημοπρασία δεν ξεκίνησε",
    "Aukce nebyla zahájena",
    "Az aukció nem indult el",
    "Licitația nu a fost pornită",
    "Търгът не е стартиран",
    "Dražba nije pokrenuta",
    "Aukcia nebola spustená",
    "Dražba se ni začela",
    "Oksjonit ei alustatud",
    "Izsole netika sākta",
    "Aukcionas nebuvo pradėtas",
};

constexpr Row driverRequestWasNotCancelledRow{
    "The driver request was not cancelled",
    "Die Fahreranfrage wurde nicht storniert",
    "La solicitud de conductor no se canceló",
    "La demande de chauffeur n’a pas été annulée",
    "Запрос водителя не был отменён",
    "La richiesta di autista non è stata annullata",
    "O pedido de motorista não foi cancelado",
    "Prośba o kierowcę nie została anulowana",
    "De chauffeursaanvraag is niet geannuleerd",
    "Förarförfrågan avbröts inte",
    "Sjåførforespørselen ble ikke kansellert",
    "Chaufføranmodningen blev ikke annulleret",
    "Kuljettajapyyntöä ei peruttu",
    "Το αίτημα οδηγού δεν ακυρώθηκε",
    "Žádost o řidiče nebyla zrušena",
    "A sofőrkérést nem törölték",
    "Solicitarea de șofer nu a fost anulată",
    "Заявката за шофьор не е отменена",
    "Zahtjev za vozačem nije otkazan",
    "Žiadosť o vodiča nebola zrušená",
    "Zahteva za voznika ni bila preklicana",
    "Juhi päringut ei tühistatud",
    "Vadītāja pieprasījums netika atcelts",
    "Vairuotojo užklausa nebuvo atšaukta",
};

constexpr Row deliveryServiceWasNotTurnedOffRow{
    "The delivery service was not turned off",
    "Der Lieferdienst wurde nicht abgeschaltet",
    "El servicio de entrega no se desactivó",
    "Le service de livraison n’a pas été désactivé",
    "Служба доставки не была отключена",
    "Il servizio di consegna non è stato disattivato",
    "O serviço de entrega não foi desativado",
    "Usługa dostawy nie została wyłączona",
    "De bezorgdienst is niet uitgeschakeld",
    "Leveranstjänsten stängdes inte av",
    "Leveringstjenesten ble ikke slått av",
    "Leveringstjenesten blev ikke slået fra",
    "Toimituspalvelua ei poistettu käytöstä",
    "Η υπηρεσία παράδοσης δεν απενεργοποιήθηκε",
    "Doručovací služba nebyla vypnuta",
    "A szállítási szolgáltatást nem kapcsolták ki",
    "Serviciul de livrare nu a fost dezactivat",
    "Услугата за доставка не е изключена",
    "Usluga dostave nije isključena",
    "Doručovacia služba nebola vypnutá",
    "Storitev dostave ni bila izklopljena",
    "Tarneteenust ei lülitatud välja",
    "Piegādes pakalpojums netika izslēgts",
    "Pristatymo paslauga nebuvo išjungta",
};

constexpr Row receiptWasNotConfirmedRow{
    "The receipt was not confirmed",
    "Der Empfang wurde nicht bestätigt",
    "La recepción no se confirmó",
    "La réception n’a pas été confirmée",
    "Получение не было подтверждено",
    "La ricezione non è stata confermata",
    "A receção não foi confirmada",
    "Odbiór nie został potwierdzony",
    "De ontvangst is niet bevestigd",
    "Mottagandet bekräftades inte",
    "Mottaket ble ikke bekreftet",
    "Modtagelsen blev ikke bekræftet",
    "Vastaanottoa ei vahvistettu",
    "Η παραλαβή δεν επιβεβαιώθηκε",
    "Převzetí nebylo potvrzeno",
    "Az átvételt nem erősítették meg",
    "Primirea nu a fost confirmată",
    "Получаването не е потвърдено",
    "Primitak nije potvrđen",
    "Prevzatie nebolo potvrdené",
    "Prejem ni bil potrjen",
    "Kättesaamist ei kinnitatud",
    "Saņemšana netika apstiprināta",
    "Gavimas nebuvo patvirtintas",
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

QString auctionMayHaveStarted() {
    return inForce(auctionMayHaveStartedRow);
}

QString orderTellsWhetherAuctionStarted() {
    return inForce(orderTellsWhetherAuctionStartedRow);
}

QString driverRequestMayHaveBeenCancelled() {
    return inForce(driverRequestMayHaveBeenCancelledRow);
}

QString orderTellsWhetherDriverRequestCancelled() {
    return inForce(orderTellsWhetherDriverRequestCancelledRow);
}

QString deliveryServiceMayBeOff() {
    return inForce(deliveryServiceMayBeOffRow);
}

QString orderTellsWhetherOwnShipping() {
    return inForce(orderTellsWhetherOwnShippingRow);
}

QString receiptMayHaveBeenConfirmed() {
    return inForce(receiptMayHaveBeenConfirmedRow);
}

QString orderTellsWhetherReceived() {
    return inForce(orderTellsWhetherReceivedRow);
}

QString approvalMayHaveBeenSent() {
    return inForce(approvalMayHaveBeenSentRow);
}

QString approvalNothingTells() {
    return inForce(approvalNothingTellsRow);
}

QString decisionMayHaveBeenRecorded() {
    return inForce(decisionMayHaveBeenRecordedRow);
}

QString groupListTellsWhetherDecided() {
    return inForce(groupListTellsWhetherDecidedRow);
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

QString auctionWasNotStarted() {
    return inForce(auctionWasNotStartedRow);
}

QString driverRequestWasNotCancelled() {
    return inForce(driverRequestWasNotCancelledRow);
}

QString deliveryServiceWasNotTurnedOff() {
    return inForce(deliveryServiceWasNotTurnedOffRow);
}

QString receiptWasNotConfirmed() {
    return inForce(receiptWasNotConfirmedRow);
}

QString paymentOfAmountMayHaveBeenTaken() {
    return inForce(paymentOfAmountMayHaveBeenTakenRow);
}

QString orderOfLineMayHaveBeenPlaced() {
    return inForce(orderOfLineMayHaveBeenPlacedRow);
}

QString walletTellsWhetherPaid() {
    return inForce(walletTellsWhetherPaidRow);
}

QString topUpNotMade() {
    return inForce(topUpNotMadeRow);
}

QString walletPaymentNotMade() {
    return inForce(walletPaymentNotMadeRow);
}

QString walletPaymentMade() {
    return inForce(walletPaymentMadeRow);
}

} // namespace ClientTexts
