#include "services/localization/client_texts.h"

#include "services/localization/app_localizations.h"
#include "services/localization/client_text_row.h"

#include <algorithm>

namespace {

using ClientTexts::inForce;
using ClientTexts::Row;

// clang-format off
constexpr Row paymentReceived{
    "Your payment was received",
    "Ihre Zahlung ist eingegangen",
    "Hemos recibido su pago",
    "Votre paiement a été reçu",
    "Ваш платёж получен",
    "Il suo pagamento è stato ricevuto",
    "O seu pagamento foi recebido",
    "Twoja płatność została przyjęta",
    "Uw betaling is ontvangen",
    "Din betalning har tagits emot",
    "Betalingen din er mottatt",
    "Din betaling er modtaget",
    "Maksusi on vastaanotettu",
    "Η πληρωμή σας ελήφθη",
    "Vaše platba byla přijata",
    "Befizetése megérkezett",
    "Plata dvs. a fost primită",
    "Плащането Ви е получено",
    "Vaša je uplata primljena",
    "Vaša platba bola prijatá",
    "Vaše plačilo je bilo prejeto",
    "Teie makse on laekunud",
    "Jūsu maksājums ir saņemts",
    "Jūsų mokėjimas gautas",
};

constexpr Row ordersPlaced{
    "Orders confirmed: %1 of %2.",
    "Bestätigte Bestellungen: %1 von %2.",
    "Pedidos confirmados: %1 de %2.",
    "Commandes confirmées : %1 sur %2.",
    "Подтверждено заказов: %1 из %2.",
    "Ordini confermati: %1 di %2.",
    "Encomendas confirmadas: %1 de %2.",
    "Potwierdzone zamówienia: %1 z %2.",
    "Bevestigde bestellingen: %1 van %2.",
    "Bekräftade beställningar: %1 av %2.",
    "Bekreftede bestillinger: %1 av %2.",
    "Bekræftede ordrer: %1 af %2.",
    "Vahvistetut tilaukset: %1/%2.",
    "Επιβεβαιωμένες παραγγελίες: %1 από %2.",
    "Potvrzené objednávky: %1 z %2.",
    "Visszaigazolt rendelések: %1 / %2.",
    "Comenzi confirmate: %1 din %2.",
    "Потвърдени поръчки: %1 от %2.",
    "Potvrđene narudžbe: %1 od %2.",
    "Potvrdené objednávky: %1 z %2.",
    "Potrjena naročila: %1 od %2.",
    "Kinnitatud tellimused: %1/%2.",
    "Apstiprinātie pasūtījumi: %1 no %2.",
    "Patvirtinta užsakymų: %1 iš %2.",
};

constexpr Row retryPlacesTheRest{
    "Trying again places the rest without charging you again.",
    "Ein neuer Versuch gibt die übrigen auf, ohne Sie erneut zu belasten.",
    "Al reintentar se realizan los demás sin volver a cobrarle.",
    "Réessayer passe les autres sans vous débiter à nouveau.",
    "Повторная попытка оформит остальные без повторного списания.",
    "Riprovando si effettuano gli altri senza addebitarle di nuovo l’importo.",
    "Tentar novamente efetua as restantes sem voltar a cobrar.",
    "Ponowna próba złoży pozostałe bez ponownego obciążenia.",
    "Opnieuw proberen plaatst de rest zonder u opnieuw te belasten.",
    "Försök igen lägger resten utan att du debiteras igen.",
    "Prøver du igjen, legges resten inn uten at du belastes på nytt.",
    "Prøver du igen, afgives resten, uden at du opkræves igen.",
    "Uusi yritys tekee loput tilaukset veloittamatta sinua uudelleen.",
    "Με νέα προσπάθεια καταχωρίζονται οι υπόλοιπες χωρίς νέα χρέωση.",
    "Nový pokus odešle zbývající bez dalšího stržení platby.",
    "Újrapróbálkozáskor a többi is leadásra kerül, újabb terhelés nélkül.",
    "O nouă încercare plasează restul fără a vă debita din nou.",
    "Нов опит ще направи останалите, без да Ви таксува отново.",
    "Novi pokušaj šalje ostale bez ponovnog terećenja.",
    "Nový pokus odošle zvyšné bez ďalšieho stiahnutia platby.",
    "Ponovni poskus odda preostala naročila brez ponovne bremenitve.",
    "Uuesti proovimine esitab ülejäänud, ilma et teilt uuesti raha võetaks.",
    "Mēģinot vēlreiz, tiks veikti pārējie bez atkārtotas maksas.",
    "Bandant dar kartą bus pateikti likę be pakartotinio apmokestinimo.",
};

constexpr Row ordersSaved{
    "Your orders are saved",
    "Ihre Bestellungen sind gespeichert",
    "Sus pedidos están guardados",
    "Vos commandes sont enregistrées",
    "Ваши заказы сохранены",
    "I suoi ordini sono salvati",
    "As suas encomendas estão guardadas",
    "Twoje zamówienia są zapisane",
    "Uw bestellingen zijn opgeslagen",
    "Dina beställningar är sparade",
    "Bestillingene dine er lagret",
    "Dine ordrer er gemt",
    "Tilauksesi on tallennettu",
    "Οι παραγγελίες σας αποθηκεύτηκαν",
    "Vaše objednávky jsou uloženy",
    "Rendelései mentve",
    "Comenzile dvs. sunt salvate",
    "Поръчките Ви са запазени",
    "Vaše su narudžbe spremljene",
    "Vaše objednávky sú uložené",
    "Vaša naročila so shranjena",
    "Teie tellimused on salvestatud",
    "Jūsu pasūtījumi ir saglabāti",
    "Jūsų užsakymai išsaugoti",
};

constexpr Row approvalRequestNotSent{
    "The request for approval was not sent. Trying again sends only that.",
    "Die Bitte um Freigabe wurde nicht gesendet. Ein neuer Versuch sendet nur sie.",
    "La solicitud de aprobación no se envió. Al reintentar solo se envía esa solicitud.",
    "La demande d’approbation n’a pas été envoyée. Réessayer n’envoie qu’elle.",
    "Запрос на согласование не отправлен. Повторная попытка отправит только его.",
    "La richiesta di approvazione non è stata inviata. Riprovando si invia solo quella.",
    "O pedido de aprovação não foi enviado. Tentar novamente envia apenas esse pedido.",
    "Prośba o zatwierdzenie nie została wysłana. Ponowna próba wyśle tylko ją.",
    "Het verzoek om goedkeuring is niet verzonden. Opnieuw proberen verzendt alleen dat.",
    "Begäran om godkännande skickades inte. Försök igen skickar bara den.",
    "Forespørselen om godkjenning ble ikke sendt. Prøver du igjen, sendes bare den.",
    "Anmodningen om godkendelse blev ikke sendt. Prøver du igen, sendes kun den.",
    "Hyväksyntäpyyntöä ei lähetetty. Uusi yritys lähettää vain sen.",
    "Το αίτημα έγκρισης δεν στάλθηκε. Με νέα προσπάθεια στέλνεται μόνο αυτό.",
    "Žádost o schválení nebyla odeslána. Nový pokus odešle jen ji.",
    "A jóváhagyási kérelem nem lett elküldve. Újrapróbálkozáskor csak az megy el.",
    "Cererea de aprobare nu a fost trimisă. O nouă încercare trimite doar cererea.",
    "Заявката за одобрение не беше изпратена. Нов опит ще изпрати само нея.",
    "Zahtjev za odobrenje nije poslan. Novi pokušaj šalje samo njega.",
    "Žiadosť o schválenie nebola odoslaná. Nový pokus odošle len ju.",
    "Zahteva za odobritev ni bila poslana. Ponovni poskus pošlje samo njo.",
    "Heakskiidutaotlust ei saadetud. Uuesti proovimine saadab ainult selle.",
    "Saskaņošanas pieprasījums netika nosūtīts. Mēģinot vēlreiz, tiks nosūtīts tikai tas.",
    "Patvirtinimo prašymas nebuvo išsiųstas. Bandant dar kartą bus išsiųstas tik jis.",
};

constexpr Row purchaseIncomplete{
    "Your purchase is not complete",
    "Ihr Kauf ist nicht abgeschlossen",
    "Su compra no está completa",
    "Votre achat n’est pas terminé",
    "Ваша покупка не завершена",
    "Il suo acquisto non è completo",
    "A sua compra não está concluída",
    "Twój zakup nie został zakończony",
    "Uw aankoop is niet voltooid",
    "Ditt köp är inte slutfört",
    "Kjøpet ditt er ikke fullført",
    "Dit køb er ikke gennemført",
    "Ostoksesi ei ole valmis",
    "Η αγορά σας δεν ολοκληρώθηκε",
    "Váš nákup není dokončen",
    "A vásárlása nem fejeződött be",
    "Achiziția dvs. nu este finalizată",
    "Покупката Ви не е завършена",
    "Vaša kupnja nije dovršena",
    "Váš nákup nie je dokončený",
    "Vaš nakup ni dokončan",
    "Teie ost ei ole lõpule viidud",
    "Jūsu pirkums nav pabeigts",
    "Jūsų pirkimas nebaigtas",
};

constexpr Row retrySendsWhatIsMissing{
    "Trying again sends only what is missing.",
    "Ein neuer Versuch sendet nur, was noch fehlt.",
    "Al reintentar solo se envía lo que falta.",
    "Réessayer n’envoie que ce qui manque.",
    "Повторная попытка отправит только недостающее.",
    "Riprovando si invia solo ciò che manca.",
    "Tentar novamente envia apenas o que falta.",
    "Ponowna próba wyśle tylko to, czego brakuje.",
    "Opnieuw proberen verzendt alleen wat nog ontbreekt.",
    "Försök igen skickar bara det som saknas.",
    "Prøver du igjen, sendes bare det som mangler.",
    "Prøver du igen, sendes kun det, der mangler.",
    "Uusi yritys lähettää vain puuttuvan.",
    "Με νέα προσπάθεια στέλνεται μόνο ό,τι λείπει.",
    "Nový pokus odešle jen to, co chybí.",
    "Újrapróbálkozáskor csak a hiányzó rész megy el.",
    "O nouă încercare trimite doar ce lipsește.",
    "Нов опит ще изпрати само липсващото.",
    "Novi pokušaj šalje samo ono što nedostaje.",
    "Nový pokus odošle len to, čo chýba.",
    "Ponovni poskus pošlje samo tisto, kar manjka.",
    "Uuesti proovimine saadab ainult puuduva.",
    "Mēģinot vēlreiz, tiks nosūtīts tikai trūkstošais.",
    "Bandant dar kartą bus išsiųsta tik tai, ko trūksta.",
};

constexpr Row paymentMayHaveGoneThrough{
    "Your payment may have gone through",
    "Ihre Zahlung ist möglicherweise erfolgt",
    "Es posible que su pago se haya realizado",
    "Votre paiement a peut-être abouti",
    "Возможно, ваш платёж прошёл",
    "Il suo pagamento potrebbe essere andato a buon fine",
    "O seu pagamento pode ter sido efetuado",
    "Twoja płatność mogła zostać zrealizowana",
    "Uw betaling is mogelijk uitgevoerd",
    "Din betalning kan ha gått igenom",
    "Betalingen din kan ha gått gjennom",
    "Din betaling kan være gået igennem",
    "Maksusi on ehkä mennyt läpi",
    "Η πληρωμή σας ίσως πραγματοποιήθηκε",
    "Vaše platba možná proběhla",
    "Lehet, hogy a fizetése teljesült",
    "Este posibil ca plata dvs. să fi fost efectuată",
    "Плащането Ви може да е преминало",
    "Vaša je uplata možda provedena",
    "Vaša platba možno prebehla",
    "Vaše plačilo je morda uspelo",
    "Teie makse võis läbi minna",
    "Jūsu maksājums, iespējams, ir izpildīts",
    "Jūsų mokėjimas galėjo būti įvykdytas",
};

constexpr Row noAnswerCheckYourAccount{
    "No clear answer came back. Please check your account before you pay again.",
    "Es kam keine eindeutige Antwort. Bitte prüfen Sie Ihr Konto, bevor Sie erneut zahlen.",
    "No se recibió una respuesta clara. Compruebe su cuenta antes de volver a pagar.",
    "Aucune réponse claire n’est parvenue. Veuillez vérifier votre compte avant de payer à nouveau.",
    "Чёткий ответ не пришёл. Проверьте свой счёт, прежде чем платить снова.",
    "Non è arrivata una risposta chiara. Controlli il suo conto prima di pagare di nuovo.",
    "Não foi recebida uma resposta clara. Verifique a sua conta antes de pagar novamente.",
    "Nie otrzymano jednoznacznej odpowiedzi. Sprawdź swoje konto, zanim zapłacisz ponownie.",
    "Er kwam geen duidelijk antwoord. Controleer uw rekening voordat u opnieuw betaalt.",
    "Inget tydligt svar kom. Kontrollera ditt konto innan du betalar igen.",
    "Det kom ikke noe tydelig svar. Sjekk kontoen din før du betaler på nytt.",
    "Der kom intet klart svar. Tjek din konto, før du betaler igen.",
    "Selvää vastausta ei tullut. Tarkista tilisi ennen kuin maksat uudelleen.",
    "Δεν ήρθε σαφής απάντηση. Ελέγξτε τον λογαριασμό σας πριν πληρώσετε ξανά.",
    "Nepřišla jasná odpověď. Než zaplatíte znovu, zkontrolujte svůj účet.",
    "Nem érkezett egyértelmű válasz. Mielőtt újra fizetne, ellenőrizze a számláját.",
    "Nu s-a primit un răspuns clar. Verificați-vă contul înainte de a plăti din nou.",
    "Не беше получен ясен отговор. Проверете сметката си, преди да платите отново.",
    "Nije stigao jasan odgovor. Provjerite svoj račun prije ponovnog plaćanja.",
    "Neprišla jasná odpoveď. Skôr než zaplatíte znova, skontrolujte svoj účet.",
    "Jasen odgovor ni prispel. Preden znova plačate, preverite svoj račun.",
    "Selget vastust ei tulnud. Kontrollige enne uuesti maksmist oma kontot.",
    "Skaidra atbilde netika saņemta. Pirms maksājat vēlreiz, pārbaudiet savu kontu.",
    "Aiškus atsakymas negautas. Prieš mokėdami dar kartą patikrinkite savo sąskaitą.",
};

constexpr Row checkoutClosedNoOrder{
    "The checkout has been closed. No order was placed.",
    "Die Kasse wurde geschlossen. Es wurde keine Bestellung aufgegeben.",
    "Se ha cerrado la compra. No se ha realizado ningún pedido.",
    "La finalisation de la commande a été fermée. Aucune commande n’a été passée.",
    "Оформление заказа закрыто. Заказ не оформлен.",
    "La cassa è stata chiusa. Nessun ordine è stato effettuato.",
    "A finalização da compra foi fechada. Não foi efetuada nenhuma encomenda.",
    "Kasa została zamknięta. Nie złożono żadnego zamówienia.",
    "Het afrekenen is gesloten. Er is geen bestelling geplaatst.",
    "Kassan har stängts. Ingen beställning lades.",
    "Kassen er lukket. Ingen bestilling ble lagt inn.",
    "Kassen er lukket. Der blev ikke afgivet nogen ordre.",
    "Kassa on suljettu. Tilausta ei tehty.",
    "Το ταμείο έκλεισε. Δεν καταχωρίστηκε καμία παραγγελία.",
    "Pokladna byla zavřena. Žádná objednávka nebyla odeslána.",
    "A pénztár bezárult. Nem lett leadva rendelés.",
    "Finalizarea comenzii a fost închisă. Nu a fost plasată nicio comandă.",
    "Завършването на поръчката беше затворено. Не е направена поръчка.",
    "Blagajna je zatvorena. Nijedna narudžba nije poslana.",
    "Pokladňa bola zatvorená. Žiadna objednávka nebola odoslaná.",
    "Blagajna je bila zaprta. Nobeno naročilo ni bilo oddano.",
    "Tellimuse vormistamine suleti. Ühtegi tellimust ei esitatud.",
    "Pasūtījuma noformēšana tika aizvērta. Neviens pasūtījums netika veikts.",
    "Užsakymo formavimas uždarytas. Joks užsakymas nepateiktas.",
};

constexpr Row totalChangedNoOrder{
    "The total has changed, so no order was placed. Please review it.",
    "Der Gesamtbetrag hat sich geändert, daher wurde keine Bestellung aufgegeben. Bitte prüfen Sie ihn.",
    "El total ha cambiado, por lo que no se ha realizado ningún pedido. Revíselo, por favor.",
    "Le total a changé ; aucune commande n’a donc été passée. Veuillez le vérifier.",
    "Итоговая сумма изменилась, поэтому заказ не оформлен. Проверьте её.",
    "Il totale è cambiato, quindi non è stato effettuato alcun ordine. La preghiamo di controllarlo.",
    "O total mudou, por isso não foi efetuada nenhuma encomenda. Verifique-o, por favor.",
    "Kwota łączna się zmieniła, więc nie złożono zamówienia. Sprawdź ją.",
    "Het totaal is gewijzigd, dus er is geen bestelling geplaatst. Controleer het.",
    "Totalbeloppet har ändrats, så ingen beställning lades. Kontrollera det.",
    "Totalbeløpet er endret, så ingen bestilling ble lagt inn. Kontroller det.",
    "Totalbeløbet er ændret, så der blev ikke afgivet nogen ordre. Kontrollér det.",
    "Loppusumma on muuttunut, joten tilausta ei tehty. Tarkista se.",
    "Το σύνολο άλλαξε, οπότε δεν καταχωρίστηκε παραγγελία. Ελέγξτε το.",
    "Celková částka se změnila, proto nebyla odeslána žádná objednávka. Zkontrolujte ji.",
    "A végösszeg megváltozott, ezért nem lett leadva rendelés. Kérjük, ellenőrizze.",
    "Totalul s-a modificat, așa că nu a fost plasată nicio comandă. Vă rugăm să îl verificați.",
    "Общата сума се промени, затова не е направена поръчка. Моля, проверете я.",
    "Ukupni se iznos promijenio pa nijedna narudžba nije poslana. Provjerite ga.",
    "Celková suma sa zmenila, preto nebola odoslaná žiadna objednávka. Skontrolujte ju.",
    "Skupni znesek se je spremenil, zato ni bilo oddano nobeno naročilo. Preverite ga.",
    "Kogusumma on muutunud, seega tellimust ei esitatud. Palun kontrollige seda.",
    "Kopsumma ir mainījusies, tāpēc pasūtījums netika veikts. Lūdzu, pārbaudiet to.",
    "Bendra suma pasikeitė, todėl užsakymas nepateiktas. Patikrinkite ją.",
};

constexpr Row approvalNamesNoBusiness{
    "Error: The approval does not name the business",
    "Fehler: Die Freigabe nennt kein Unternehmen",
    "Error: la aprobación no indica la empresa",
    "Erreur : l’approbation ne nomme pas l’entreprise",
    "Ошибка: в одобрении не указана компания",
    "Errore: l’approvazione non indica l’azienda",
    "Erro: a aprovação não indica a empresa",
    "Błąd: zatwierdzenie nie wskazuje firmy",
    "Fout: de goedkeuring noemt het bedrijf niet",
    "Fel: godkännandet anger inget företag",
    "Feil: godkjenningen oppgir ikke bedriften",
    "Fejl: godkendelsen angiver ikke virksomheden",
    "Virhe: hyväksyntä ei nimeä yritystä",
    "Σφάλμα: η έγκριση δεν αναφέρει την επιχείρηση",
    "Chyba: schválení neuvádí firmu",
    "Hiba: a jóváhagyás nem nevezi meg a vállalkozást",
    "Eroare: aprobarea nu numește compania",
    "Грешка: одобрението не посочва фирмата",
    "Pogreška: odobrenje ne navodi tvrtku",
    "Chyba: schválenie neuvádza firmu",
    "Napaka: odobritev ne navaja podjetja",
    "Viga: heakskiit ei nimeta ettevõtet",
    "Kļūda: apstiprinājumā nav norādīts uzņēmums",
    "Klaida: patvirtinime nenurodyta įmonė",
};

constexpr Row showPassword{
    "Show password",
    "Passwort anzeigen",
    "Mostrar contraseña",
    "Afficher le mot de passe",
    "Показать пароль",
    "Mostra password",
    "Mostrar palavra-passe",
    "Pokaż hasło",
    "Wachtwoord tonen",
    "Visa lösenord",
    "Vis passord",
    "Vis adgangskode",
    "Näytä salasana",
    "Εμφάνιση κωδικού πρόσβασης",
    "Zobrazit heslo",
    "Jelszó megjelenítése",
    "Afișează parola",
    "Показване на паролата",
    "Prikaži lozinku",
    "Zobraziť heslo",
    "Pokaži geslo",
    "Näita parooli",
    "Rādīt paroli",
    "Rodyti slaptažodį",
};

constexpr Row showCode{
    "Show code",
    "Code anzeigen",
    "Mostrar código",
    "Afficher le code",
    "Показать код",
    "Mostra codice",
    "Mostrar código",
    "Pokaż kod",
    "Code tonen",
    "Visa kod",
    "Vis kode",
    "Vis kode",
    "Näytä koodi",
    "Εμφάνιση κωδικού",
    "Zobrazit kód",
    "Kód megjelenítése",
    "Afișează codul",
    "Показване на кода",
    "Prikaži kod",
    "Zobraziť kód",
    "Pokaži kodo",
    "Näita koodi",
    "Rādīt kodu",
    "Rodyti kodą",
};

// The conversations, the group sheet and the assistant.

constexpr Row restoreChat{
    "Restore chat",
    "Chat wiederherstellen",
    "Restaurar chat",
    "Restaurer la discussion",
    "Восстановить чат",
    "Ripristina chat",
    "Restaurar conversa",
    "Przywróć czat",
    "Chat herstellen",
    "Återställ chatten",
    "Gjenopprett chatten",
    "Gendan chatten",
    "Palauta keskustelu",
    "Επαναφορά συνομιλίας",
    "Obnovit chat",
    "Csevegés visszaállítása",
    "Restabilește conversația",
    "Възстановяване на чата",
    "Vrati razgovor",
    "Obnoviť čet",
    "Obnovi klepet",
    "Taasta vestlus",
    "Atjaunot saraksti",
    "Atkurti pokalbį",
};

constexpr Row copy{
    "Copy",
    "Kopieren",
    "Copiar",
    "Copier",
    "Копировать",
    "Copia",
    "Copiar",
    "Kopiuj",
    "Kopiëren",
    "Kopiera",
    "Kopier",
    "Kopiér",
    "Kopioi",
    "Αντιγραφή",
    "Kopírovat",
    "Másolás",
    "Copiază",
    "Копиране",
    "Kopiraj",
    "Kopírovať",
    "Kopiraj",
    "Kopeeri",
    "Kopēt",
    "Kopijuoti",
};

constexpr Row invalidApproval{
    "Invalid approval",
    "Ungültige Freigabe",
    "Aprobación no válida",
    "Approbation non valide",
    "Недействительный запрос на согласование",
    "Approvazione non valida",
    "Aprovação inválida",
    "Nieprawidłowa prośba o zatwierdzenie",
    "Ongeldige goedkeuring",
    "Ogiltigt godkännande",
    "Ugyldig godkjenning",
    "Ugyldig godkendelse",
    "Virheellinen hyväksyntä",
    "Μη έγκυρη έγκριση",
    "Neplatné schválení",
    "Érvénytelen jóváhagyás",
    "Aprobare nevalidă",
    "Невалидно одобрение",
    "Neispravno odobrenje",
    "Neplatné schválenie",
    "Neveljavna odobritev",
    "Vigane heakskiidutaotlus",
    "Nederīgs saskaņošanas pieprasījums",
    "Neteisingas patvirtinimas",
};

constexpr Row clearQuiboChatExplanation{
    "The whole conversation with Quibo is removed from this computer. This cannot be undone.",
    "Die gesamte Unterhaltung mit Quibo wird von diesem Computer entfernt. Dies kann nicht rückgängig gemacht werden.",
    "Se eliminará de este ordenador toda la conversación con Quibo. Esta acción no se puede deshacer.",
    "Toute la conversation avec Quibo sera supprimée de cet ordinateur. Cette action est irréversible.",
    "Вся переписка с Quibo будет удалена с этого компьютера. Это действие нельзя отменить.",
    "L’intera conversazione con Quibo verrà rimossa da questo computer. L’operazione è irreversibile.",
    "Toda a conversa com o Quibo será removida deste computador. Esta ação não pode ser anulada.",
    "Cała rozmowa z Quibo zostanie usunięta z tego komputera. Tej operacji nie można cofnąć.",
    "Het hele gesprek met Quibo wordt van deze computer verwijderd. Dit kan niet ongedaan worden gemaakt.",
    "Hela konversationen med Quibo tas bort från den här datorn. Åtgärden kan inte ångras.",
    "Hele samtalen med Quibo fjernes fra denne datamaskinen. Dette kan ikke angres.",
    "Hele samtalen med Quibo fjernes fra denne computer. Handlingen kan ikke fortrydes.",
    "Koko keskustelu Quibon kanssa poistetaan tältä tietokoneelta. Toimintoa ei voi perua.",
    "Ολόκληρη η συνομιλία με τον Quibo θα διαγραφεί από αυτόν τον υπολογιστή. Η ενέργεια δεν μπορεί να αναιρεθεί.",
    "Celá konverzace s Quibem bude z tohoto počítače odstraněna. Tuto akci nelze vrátit zpět.",
    "A Quibóval folytatott teljes beszélgetés törlődik erről a számítógépről. Ez a művelet nem vonható vissza.",
    "Întreaga conversație cu Quibo va fi ștearsă de pe acest computer. Această acțiune nu poate fi anulată.",
    "Целият разговор с Quibo ще бъде изтрит от този компютър. Това действие е необратимо.",
    "Cijeli razgovor s Quibom bit će uklonjen s ovog računala. Ovu radnju nije moguće poništiti.",
    "Celá konverzácia s Quibom sa z tohto počítača odstráni. Túto akciu nemožno vrátiť späť.",
    "Celoten pogovor s Quibom bo odstranjen s tega računalnika. Tega dejanja ni mogoče razveljaviti.",
    "Kogu vestlus Quiboga eemaldatakse sellest arvutist. Seda toimingut ei saa tagasi võtta.",
    "Visa sarakste ar Quibo tiks dzēsta no šī datora. Šo darbību nevar atsaukt.",
    "Visas pokalbis su Quibo bus pašalintas iš šio kompiuterio. Šio veiksmo atšaukti negalima.",
};

constexpr Row orderMayHaveBeenPlaced{
    "An order may have been placed although no clear answer came back. Trying again looks for it among your orders first and places only what is missing, without charging you again.",
    "Eine Bestellung wurde möglicherweise aufgegeben, obwohl keine eindeutige Antwort kam. Ein neuer Versuch sucht sie zuerst unter Ihren Bestellungen und gibt nur auf, was fehlt, ohne Sie erneut zu belasten.",
    "Es posible que se haya realizado un pedido aunque no llegó una respuesta clara. Al reintentar se busca primero entre sus pedidos y solo se realiza lo que falta, sin volver a cobrarle.",
    "Une commande a peut-être été passée, bien qu’aucune réponse claire ne soit arrivée. En réessayant, nous la cherchons d’abord parmi vos commandes et ne passons que ce qui manque, sans vous débiter à nouveau.",
    "Заказ, возможно, был оформлен, хотя ясного ответа не пришло. Повторная попытка сначала найдёт его среди Ваших заказов и оформит только недостающие, без повторного списания.",
    "Un ordine potrebbe essere stato effettuato anche se non è arrivata una risposta chiara. Riprovando, lo si cerca prima tra i suoi ordini e si effettua solo ciò che manca, senza addebitarle di nuovo l’importo.",
    "Uma encomenda pode ter sido efetuada, embora não tenha chegado uma resposta clara. Tentar novamente procura-a primeiro nas suas encomendas e efetua apenas o que falta, sem voltar a cobrar.",
    "Zamówienie mogło zostać złożone, mimo że nie nadeszła jednoznaczna odpowiedź. Ponowna próba najpierw poszuka go wśród Twoich zamówień i złoży tylko brakujące, bez ponownego obciążenia.",
    "Er is mogelijk een bestelling geplaatst, hoewel er geen duidelijk antwoord kwam. Opnieuw proberen zoekt eerst tussen uw bestellingen en plaatst alleen wat ontbreekt, zonder u opnieuw te belasten.",
    "En beställning kan ha lagts trots att inget tydligt svar kom. Försök igen letar först bland dina beställningar och lägger bara det som saknas, utan att du debiteras igen.",
    "En bestilling kan ha blitt lagt inn selv om det ikke kom noe tydelig svar. Prøver du igjen, letes det først blant bestillingene dine, og bare det som mangler, legges inn, uten at du belastes på nytt.",
    "En ordre kan være afgivet, selv om der ikke kom noget klart svar. Prøver du igen, søges der først blandt dine ordrer, og kun det, der mangler, afgives, uden at du opkræves igen.",
    "Tilaus on saattanut mennä läpi, vaikka selvää vastausta ei tullut. Uusi yritys etsii sitä ensin tilauksistasi ja tekee vain puuttuvat tilaukset veloittamatta sinua uudelleen.",
    "Μια παραγγελία ίσως καταχωρίστηκε, αν και δεν ήρθε σαφής απάντηση. Με νέα προσπάθεια αναζητείται πρώτα στις παραγγελίες σας και καταχωρίζεται μόνο ό,τι λείπει, χωρίς νέα χρέωση.",
    "Objednávka mohla být odeslána, i když nepřišla jasná odpověď. Nový pokus ji nejprve vyhledá mezi vašimi objednávkami a odešle jen to, co chybí, bez dalšího stržení platby.",
    "Lehet, hogy egy rendelés leadásra került, bár nem érkezett egyértelmű válasz. Újrapróbálkozáskor először a rendelései között keressük, és csak a hiányzókat adjuk le, újabb terhelés nélkül.",
    "Este posibil ca o comandă să fi fost plasată, deși nu a venit un răspuns clar. O nouă încercare o caută mai întâi printre comenzile dvs. și plasează doar ce lipsește, fără a vă debita din nou.",
    "Възможно е поръчка да е направена, въпреки че не дойде ясен отговор. Нов опит първо ще я потърси сред поръчките Ви и ще направи само липсващото, без да Ви таксува отново.",
    "Narudžba je možda poslana iako jasan odgovor nije stigao. Novi pokušaj najprije je traži među vašim narudžbama i šalje samo ono što nedostaje, bez ponovnog terećenja.",
    "Objednávka mohla byť odoslaná, hoci neprišla jasná odpoveď. Nový pokus ju najprv vyhľadá medzi vašimi objednávkami a odošle len to, čo chýba, bez ďalšieho stiahnutia platby.",
    "Naročilo je morda bilo oddano, čeprav jasnega odgovora ni bilo. Ponovni poskus ga najprej poišče med vašimi naročili in odda le, kar manjka, brez ponovne bremenitve.",
    "Tellimus võib olla esitatud, kuigi selget vastust ei tulnud. Uuesti proovimine otsib seda kõigepealt teie tellimuste hulgast ja esitab ainult puuduva, ilma et teilt uuesti raha võetaks.",
    "Iespējams, pasūtījums ir veikts, lai gan skaidra atbilde netika saņemta. Mēģinot vēlreiz, tas vispirms tiks meklēts starp Jūsu pasūtījumiem un tiks veikts tikai trūkstošais, bez atkārtotas maksas.",
    "Užsakymas galėjo būti pateiktas, nors aiškus atsakymas negautas. Bandant dar kartą, jis pirmiausia bus ieškomas tarp Jūsų užsakymų ir bus pateikta tik tai, ko trūksta, be pakartotinio apmokestinimo.",
};
constexpr Row orderMayHaveBeenPlacedTitle{
    "Your order may have been placed",
    "Ihre Bestellung wurde möglicherweise aufgegeben",
    "Es posible que su pedido se haya realizado",
    "Votre commande a peut-être été passée",
    "Возможно, Ваш заказ уже оформлен",
    "Il suo ordine potrebbe essere stato effettuato",
    "A sua encomenda pode ter sido efetuada",
    "Twoje zamówienie mogło zostać złożone",
    "Uw bestelling is mogelijk geplaatst",
    "Din beställning kan ha lagts",
    "Bestillingen din kan ha blitt lagt inn",
    "Din ordre kan være afgivet",
    "Tilauksesi on saattanut mennä läpi",
    "Η παραγγελία σας ίσως καταχωρίστηκε",
    "Vaše objednávka mohla být odeslána",
    "Lehet, hogy a rendelése leadásra került",
    "Este posibil ca comanda dvs. să fi fost plasată",
    "Възможно е поръчката Ви да е направена",
    "Vaša je narudžba možda poslana",
    "Vaša objednávka mohla byť odoslaná",
    "Vaše naročilo je morda bilo oddano",
    "Teie tellimus võib olla esitatud",
    "Iespējams, Jūsu pasūtījums ir veikts",
    "Jūsų užsakymas galėjo būti pateiktas",
};
constexpr Row orderMayHaveBeenPlacedUnfound{
    "An order may have been placed although no clear answer came back. Look on the Orders page before you try again: trying again asks first, then sends it once more.",
    "Eine Bestellung wurde möglicherweise aufgegeben, obwohl keine eindeutige Antwort kam. Sehen Sie auf der Seite „Bestellungen“ nach, bevor Sie es erneut versuchen: Ein neuer Versuch fragt zuerst nach und sendet sie dann noch einmal.",
    "Es posible que se haya realizado un pedido aunque no llegó una respuesta clara. Consulte la página Pedidos antes de reintentar: al reintentar se le pregunta primero y después se envía de nuevo.",
    "Une commande a peut-être été passée bien qu’aucune réponse claire ne soit arrivée. Consultez la page Commandes avant de réessayer : réessayer vous le demande d’abord, puis l’envoie une nouvelle fois.",
    "Заказ, возможно, был оформлен, хотя чёткого ответа не пришло. Проверьте страницу «Заказы», прежде чем повторить: при повторной попытке сначала будет задан вопрос, затем заказ отправится ещё раз.",
    "Un ordine potrebbe essere stato effettuato anche se non è arrivata una risposta chiara. Controlla la pagina Ordini prima di riprovare: riprovando ti viene chiesto prima, poi lo si invia di nuovo.",
    "Um pedido pode ter sido feito embora não tenha chegado uma resposta clara. Consulte a página Pedidos antes de tentar novamente: tentar novamente pergunta primeiro e depois envia-o outra vez.",
    "Zamówienie mogło zostać złożone, choć nie nadeszła jasna odpowiedź. Sprawdź stronę Zamówienia, zanim spróbujesz ponownie: ponowna próba najpierw zapyta, a potem wyśle je jeszcze raz.",
    "Er is mogelijk een bestelling geplaatst, hoewel er geen duidelijk antwoord kwam. Kijk op de pagina Bestellingen voordat u het opnieuw probeert: opnieuw proberen vraagt het eerst en verzendt haar dan nog een keer.",
    "En beställning kan ha lagts trots att inget tydligt svar kom. Titta på sidan Beställningar innan du försöker igen: försök igen frågar först och skickar den sedan en gång till.",
    "En bestilling kan ha blitt lagt inn selv om det ikke kom noe klart svar. Se på siden Bestillinger før du prøver igjen: prøver du igjen, blir du spurt først, og så sendes den én gang til.",
    "En ordre kan være afgivet, selv om der ikke kom noget klart svar. Se på siden Ordrer, før du prøver igen: prøver du igen, bliver du spurgt først, og så sendes den en gang til.",
    "Tilaus on ehkä tehty, vaikka selvää vastausta ei tullut. Katso Tilaukset-sivu ennen kuin yrität uudelleen: uusi yritys kysyy ensin ja lähettää sen sitten vielä kerran.",
    "Μια παραγγελία μπορεί να έχει καταχωριστεί, αν και δεν ήρθε σαφής απάντηση. Δείτε τη σελίδα Παραγγελίες πριν δοκιμάσετε ξανά: η νέα προσπάθεια σας ρωτά πρώτα και μετά τη στέλνει ξανά.",
    "Objednávka mohla být zadána, přestože nepřišla jasná odpověď. Než to zkusíte znovu, podívejte se na stránku Objednávky: nový pokus se nejdřív zeptá a pak ji odešle ještě jednou.",
    "Lehet, hogy egy rendelés létrejött, bár nem érkezett egyértelmű válasz. Újrapróbálkozás előtt nézze meg a Rendelések oldalt: az újrapróbálkozás előbb rákérdez, majd még egyszer elküldi.",
    "Este posibil să fi fost plasată o comandă, deși nu a venit un răspuns clar. Verificați pagina Comenzi înainte de a încerca din nou: o nouă încercare vă întreabă mai întâi, apoi o trimite încă o dată.",
    "Възможно е да е направена поръчка, въпреки че не дойде ясен отговор. Проверете страницата „Поръчки“, преди да опитате отново: новият опит първо ще Ви попита, а после ще я изпрати още веднъж.",
    "Narudžba je možda poslana iako nije stigao jasan odgovor. Pogledajte stranicu Narudžbe prije novog pokušaja: novi pokušaj najprije pita, a zatim je šalje još jednom.",
    "Objednávka mohla byť zadaná, hoci neprišla jasná odpoveď. Skôr než to skúsite znova, pozrite si stránku Objednávky: nový pokus sa najprv opýta a potom ju odošle ešte raz.",
    "Naročilo je morda oddano, čeprav jasnega odgovora ni bilo. Preden poskusite znova, poglejte stran Naročila: ponovni poskus najprej vpraša, nato ga pošlje še enkrat.",
    "Tellimus võib olla esitatud, kuigi selget vastust ei tulnud. Vaadake enne uuesti proovimist lehte Tellimused: uuesti proovimine küsib esmalt ja saadab selle siis veel kord.",
    "Iespējams, pasūtījums ir veikts, lai gan skaidra atbilde netika saņemta. Pirms mēģināt vēlreiz, apskatiet lapu Pasūtījumi: mēģinot vēlreiz, vispirms tiks jautāts, tad tas tiks nosūtīts vēlreiz.",
    "Užsakymas galėjo būti pateiktas, nors aiškaus atsakymo negauta. Prieš bandydami dar kartą, peržiūrėkite puslapį Užsakymai: bandant dar kartą pirmiausia bus paklausta, tada jis bus išsiųstas dar kartą.",
};

constexpr Row paymentOrderUnreadable{
    "One of this payment's orders could not be read, so nothing more was placed. The Orders page shows what was placed.",
    "Eine Bestellung dieser Zahlung konnte nicht gelesen werden, daher wurde nichts weiter aufgegeben. Die Seite „Bestellungen“ zeigt, was aufgegeben wurde.",
    "No se pudo leer uno de los pedidos de este pago, así que no se realizó nada más. La página Pedidos muestra lo que se realizó.",
    "Une des commandes de ce paiement n’a pas pu être lue, rien d’autre n’a donc été passé. La page Commandes montre ce qui a été passé.",
    "Не удалось прочитать один из заказов этого платежа, поэтому больше ничего не оформлено. На странице «Заказы» видно, что было оформлено.",
    "Non è stato possibile leggere uno degli ordini di questo pagamento, quindi non è stato effettuato altro. La pagina Ordini mostra ciò che è stato effettuato.",
    "Não foi possível ler uma das encomendas deste pagamento, por isso nada mais foi efetuado. A página Encomendas mostra o que foi efetuado.",
    "Nie udało się odczytać jednego z zamówień tej płatności, więc nic więcej nie złożono. Strona Zamówienia pokazuje, co zostało złożone.",
    "Een van de bestellingen van deze betaling kon niet worden gelezen, dus er is niets meer geplaatst. De pagina Bestellingen toont wat er is geplaatst.",
    "En av den här betalningens beställningar kunde inte läsas, så inget mer lades. Sidan Beställningar visar vad som lades.",
    "En av bestillingene for denne betalingen kunne ikke leses, så ingenting mer ble lagt inn. Siden Bestillinger viser hva som ble lagt inn.",
    "En af denne betalings ordrer kunne ikke læses, så der blev ikke afgivet mere. Siden Ordrer viser, hvad der blev afgivet.",
    "Yhtä tämän maksun tilauksista ei voitu lukea, joten muuta ei tilattu. Tilaukset-sivulla näkyy, mitä tilattiin.",
    "Μία από τις παραγγελίες αυτής της πληρωμής δεν ήταν δυνατό να διαβαστεί, γι’ αυτό δεν καταχωρίστηκε τίποτε άλλο. Η σελίδα Παραγγελίες δείχνει τι καταχωρίστηκε.",
    "Jednu z objednávek této platby se nepodařilo přečíst, proto nebylo odesláno nic dalšího. Stránka Objednávky ukazuje, co bylo odesláno.",
    "A fizetés egyik rendelését nem sikerült beolvasni, ezért több rendelés nem került leadásra. A Rendelések oldal mutatja, mi került leadásra.",
    "Una dintre comenzile acestei plăți nu a putut fi citită, așa că nu s-a mai plasat nimic. Pagina Comenzi arată ce a fost plasat.",
    "Една от поръчките по това плащане не можа да бъде прочетена, затова не беше направено нищо повече. Страницата „Поръчки“ показва какво е направено.",
    "Jednu od narudžbi ovog plaćanja nije bilo moguće pročitati, pa ništa više nije poslano. Stranica Narudžbe prikazuje što je poslano.",
    "Jednu z objednávok tejto platby sa nepodarilo prečítať, preto sa nič ďalšie neodoslalo. Stránka Objednávky ukazuje, čo bolo odoslané.",
    "Enega od naročil tega plačila ni bilo mogoče prebrati, zato ni bilo oddano nič več. Stran Naročila prikazuje, kaj je bilo oddano.",
    "Selle makse üht tellimust ei õnnestunud lugeda, seega rohkem midagi ei esitatud. Lehel Tellimused on näha, mis esitati.",
    "Vienu no šī maksājuma pasūtījumiem nevarēja nolasīt, tāpēc nekas vairāk netika veikts. Lapā Pasūtījumi redzams, kas tika veikts.",
    "Vieno iš šio mokėjimo užsakymų nepavyko nuskaityti, todėl daugiau nieko nepateikta. Puslapyje „Užsakymai“ matyti, kas buvo pateikta.",
};
// clang-format on

} // namespace

namespace ClientTexts {

QString inForce(const Row& row) {
    const QByteArray code = texts().lang().toLatin1();
    const auto language = std::ranges::find(languageCodes, std::string_view{code.constData(), size_t(code.size())});
    return QString::fromUtf8(row[language == languageCodes.end() ? 0 : language - languageCodes.begin()]);
}

QString paymentReceived() {
    return inForce(::paymentReceived);
}

QString ordersPlaced(qsizetype placed, qsizetype total) {
    return inForce(::ordersPlaced).arg(placed).arg(total);
}

QString retryPlacesTheRest() {
    return inForce(::retryPlacesTheRest);
}

QString ordersSaved() {
    return inForce(::ordersSaved);
}

QString approvalRequestNotSent() {
    return inForce(::approvalRequestNotSent);
}

QString purchaseIncomplete() {
    return inForce(::purchaseIncomplete);
}

QString retrySendsWhatIsMissing() {
    return inForce(::retrySendsWhatIsMissing);
}

QString paymentMayHaveGoneThrough() {
    return inForce(::paymentMayHaveGoneThrough);
}

QString noAnswerCheckYourAccount() {
    return inForce(::noAnswerCheckYourAccount);
}

QString checkoutClosedNoOrder() {
    return inForce(::checkoutClosedNoOrder);
}

QString totalChangedNoOrder() {
    return inForce(::totalChangedNoOrder);
}

QString approvalNamesNoBusiness() {
    return inForce(::approvalNamesNoBusiness);
}

QString showPassword() {
    return inForce(::showPassword);
}

QString showCode() {
    return inForce(::showCode);
}

QString restoreChat() {
    return inForce(::restoreChat);
}

QString copy() {
    return inForce(::copy);
}

QString invalidApproval() {
    return inForce(::invalidApproval);
}

QString clearQuiboChatExplanation() {
    return inForce(::clearQuiboChatExplanation);
}

QString orderMayHaveBeenPlaced() {
    return inForce(::orderMayHaveBeenPlaced);
}

QString paymentOrderUnreadable() {
    return inForce(::paymentOrderUnreadable);
}

QString orderMayHaveBeenPlacedUnfound() {
    return inForce(::orderMayHaveBeenPlacedUnfound);
}

QString orderMayHaveBeenPlacedTitle() {
    return inForce(::orderMayHaveBeenPlacedTitle);
}

} // namespace ClientTexts
