#include "services/localization/client_texts.h"

#include "services/localization/client_text_row.h"

// What the client says of a sign-in that comes from outside it or that this computer cannot keep, in each of its
// languages.
namespace ClientTexts {
namespace {

// clang-format off
constexpr Row signInFromLinkRow{
    "Sign in from a link?",
    "Über einen Link anmelden?",
    "¿Iniciar sesión desde un enlace?",
    "Se connecter depuis un lien ?",
    "Войти по ссылке?",
    "Accedere da un link?",
    "Iniciar sessão a partir de uma ligação?",
    "Zalogować się z linku?",
    "Inloggen via een link?",
    "Logga in via en länk?",
    "Logge inn via en lenke?",
    "Log ind via et link?",
    "Kirjaudutaanko linkin kautta?",
    "Σύνδεση από σύνδεσμο;",
    "Přihlásit se z odkazu?",
    "Bejelentkezik egy hivatkozásból?",
    "Vă conectați dintr-un link?",
    "Вход чрез връзка?",
    "Prijaviti se putem poveznice?",
    "Prihlásiť sa z odkazu?",
    "Prijava prek povezave?",
    "Kas logida sisse lingi kaudu?",
    "Pierakstīties ar saiti?",
    "Prisijungti per nuorodą?",
};

constexpr Row linkSignsInAsRow{
    "A link would sign you in as %1, but no sign-in started in this program is waiting for it. Sign in only if you started it yourself.",
    "Ein Link würde Sie als %1 anmelden, doch keine in diesem Programm begonnene Anmeldung wartet darauf. Melden Sie sich nur an, wenn Sie sie selbst begonnen haben.",
    "Un enlace iniciaría su sesión como %1, pero ningún inicio de sesión empezado en este programa lo está esperando. Inicie sesión solo si lo empezó usted mismo.",
    "Un lien vous connecterait en tant que %1, mais aucune connexion lancée dans ce programme ne l'attend. Ne vous connectez que si vous l'avez lancée vous-même.",
    "Ссылка выполнит вход как %1, но её не ожидает ни один вход, начатый в этой программе. Входите, только если вы начали его сами.",
    "Un link la farebbe accedere come %1, ma nessun accesso avviato in questo programma lo sta aspettando. Acceda solo se l'ha avviato lei stesso.",
    "Uma ligação iniciaria a sua sessão como %1, mas nenhum início de sessão começado neste programa está à espera dela. Inicie sessão apenas se o tiver começado você mesmo.",
    "Link zaloguje Cię jako %1, ale żadne logowanie rozpoczęte w tym programie na niego nie czeka. Zaloguj się tylko wtedy, gdy rozpocząłeś je sam.",
    "Een link zou u aanmelden als %1, maar geen aanmelding die in dit programma is begonnen, wacht erop. Meld u alleen aan als u die zelf bent begonnen.",
    "En länk skulle logga in dig som %1, men ingen inloggning som påbörjats i det här programmet väntar på den. Logga bara in om du själv påbörjade den.",
    "En lenke ville logget deg inn som %1, men ingen innlogging startet i dette programmet venter på den. Logg bare inn hvis du startet den selv.",
    "Et link ville logge dig ind som %1, men intet login startet i dette program venter på det. Log kun ind, hvis du selv startede det.",
    "Linkki kirjaisi sinut sisään käyttäjänä %1, mutta mikään tässä ohjelmassa aloitettu kirjautuminen ei odota sitä. Kirjaudu vain, jos aloitit sen itse.",
    "Ένας σύνδεσμος θα σας συνέδεε ως %1, αλλά καμία σύνδεση που ξεκίνησε σε αυτό το πρόγραμμα δεν τον περιμένει. Συνδεθείτε μόνο αν την ξεκινήσατε εσείς.",
    "Odkaz by vás přihlásil jako %1, ale žádné přihlášení zahájené v tomto programu na něj nečeká. Přihlaste se, jen pokud jste ho zahájili sami.",
    "Egy hivatkozás %1 néven jelentkeztetné be, de egyetlen ebben a programban indított bejelentkezés sem vár rá. Csak akkor jelentkezzen be, ha Ön indította.",
    "Un link v-ar conecta ca %1, dar nicio conectare începută în acest program nu îl așteaptă. Conectați-vă doar dacă ați început-o dumneavoastră.",
    "Връзка би ви вписала като %1, но никой вход, започнат в тази програма, не я очаква. Влезте само ако сте го започнали сами.",
    "Poveznica bi vas prijavila kao %1, ali je ne čeka nijedna prijava započeta u ovom programu. Prijavite se samo ako ste je sami započeli.",
    "Odkaz by vás prihlásil ako %1, ale žiadne prihlásenie začaté v tomto programe naň nečaká. Prihláste sa, len ak ste ho začali sami.",
    "Povezava bi vas prijavila kot %1, vendar je ne pričakuje nobena prijava, začeta v tem programu. Prijavite se le, če ste jo začeli sami.",
    "Link logiks teid sisse kui %1, kuid ükski selles programmis alustatud sisselogimine seda ei oota. Logige sisse ainult siis, kui alustasite seda ise.",
    "Saite jūs pierakstītu kā %1, taču neviena šajā programmā sākta pierakstīšanās to negaida. Pierakstieties tikai tad, ja to sākāt pats.",
    "Nuoroda jus prijungtų kaip %1, tačiau jos nelaukia joks šioje programoje pradėtas prisijungimas. Prisijunkite tik jei jį pradėjote patys.",
};

constexpr Row signInNotRememberedRow{
    "This sign-in will not be remembered on this computer.",
    "Diese Anmeldung wird auf diesem Computer nicht gespeichert.",
    "Este inicio de sesión no se recordará en este ordenador.",
    "Cette connexion ne sera pas mémorisée sur cet ordinateur.",
    "Этот вход не будет сохранён на этом компьютере.",
    "Questo accesso non verrà ricordato su questo computer.",
    "Este início de sessão não será memorizado neste computador.",
    "To logowanie nie zostanie zapamiętane na tym komputerze.",
    "Deze aanmelding wordt op deze computer niet onthouden.",
    "Den här inloggningen kommer inte att sparas på den här datorn.",
    "Denne innloggingen blir ikke husket på denne datamaskinen.",
    "Dette login bliver ikke husket på denne computer.",
    "Tätä kirjautumista ei muisteta tällä tietokoneella.",
    "Αυτή η σύνδεση δεν θα απομνημονευτεί σε αυτόν τον υπολογιστή.",
    "Toto přihlášení si tento počítač nezapamatuje.",
    "Ezt a bejelentkezést ez a számítógép nem jegyzi meg.",
    "Această conectare nu va fi reținută pe acest computer.",
    "Този вход няма да бъде запомнен на този компютър.",
    "Ova prijava neće biti zapamćena na ovom računalu.",
    "Toto prihlásenie si tento počítač nezapamätá.",
    "Ta prijava ne bo shranjena v tem računalniku.",
    "Seda sisselogimist sellel arvutil ei jäeta meelde.",
    "Šī pierakstīšanās šajā datorā netiks atcerēta.",
    "Šis prisijungimas šiame kompiuteryje nebus įsimintas.",
};

constexpr Row settingNotRememberedRow{
    "This setting will not be remembered on this computer.",
    "Diese Einstellung wird auf diesem Computer nicht gespeichert.",
    "Este ajuste no se recordará en este ordenador.",
    "Ce réglage ne sera pas mémorisé sur cet ordinateur.",
    "Эта настройка не будет сохранена на этом компьютере.",
    "Questa impostazione non verrà ricordata su questo computer.",
    "Esta definição não será memorizada neste computador.",
    "To ustawienie nie zostanie zapamiętane na tym komputerze.",
    "Deze instelling wordt op deze computer niet onthouden.",
    "Den här inställningen kommer inte att sparas på den här datorn.",
    "Denne innstillingen blir ikke husket på denne datamaskinen.",
    "Denne indstilling bliver ikke husket på denne computer.",
    "Tätä asetusta ei muisteta tällä tietokoneella.",
    "Αυτή η ρύθμιση δεν θα απομνημονευτεί σε αυτόν τον υπολογιστή.",
    "Toto nastavení si tento počítač nezapamatuje.",
    "Ezt a beállítást ez a számítógép nem jegyzi meg.",
    "Această setare nu va fi reținută pe acest computer.",
    "Тази настройка няма да бъде запомнена на този компютър.",
    "Ova postavka neće biti zapamćena na ovom računalu.",
    "Toto nastavenie si tento počítač nezapamätá.",
    "Ta nastavitev ne bo shranjena v tem računalniku.",
    "Seda seadet sellel arvutil ei jäeta meelde.",
    "Šis iestatījums šajā datorā netiks atcerēts.",
    "Šis nustatymas šiame kompiuteryje nebus įsimintas.",
};

constexpr Row storedSignInNotRemovedRow{
    "The sign-in stored on this computer could not be removed. It will be removed at the next start.",
    "Die auf diesem Computer gespeicherte Anmeldung konnte nicht entfernt werden. Sie wird beim nächsten Start entfernt.",
    "No se pudo eliminar el inicio de sesión guardado en este ordenador. Se eliminará en el próximo inicio.",
    "La connexion enregistrée sur cet ordinateur n'a pas pu être supprimée. Elle le sera au prochain démarrage.",
    "Не удалось удалить вход, сохранённый на этом компьютере. Он будет удалён при следующем запуске.",
    "Non è stato possibile rimuovere l'accesso salvato su questo computer. Verrà rimosso al prossimo avvio.",
    "Não foi possível remover o início de sessão guardado neste computador. Será removido no próximo arranque.",
    "Nie udało się usunąć logowania zapisanego na tym komputerze. Zostanie usunięte przy następnym uruchomieniu.",
    "De op deze computer opgeslagen aanmelding kon niet worden verwijderd. Ze wordt bij de volgende start verwijderd.",
    "Inloggningen som sparats på den här datorn kunde inte tas bort. Den tas bort vid nästa start.",
    "Innloggingen som er lagret på denne datamaskinen, kunne ikke fjernes. Den fjernes ved neste oppstart.",
    "Det login, der er gemt på denne computer, kunne ikke fjernes. Det fjernes ved næste start.",
    "Tälle tietokoneelle tallennettua kirjautumista ei voitu poistaa. Se poistetaan seuraavalla käynnistyskerralla.",
    "Η σύνδεση που είναι αποθηκευμένη σε αυτόν τον υπολογιστή δεν αφαιρέθηκε. Θα αφαιρεθεί στην επόμενη εκκίνηση.",
    "Přihlášení uložené v tomto počítači se nepodařilo odstranit. Odstraní se při příštím spuštění.",
    "A számítógépen tárolt bejelentkezést nem sikerült eltávolítani. A következő indításkor eltávolítjuk.",
    "Conectarea salvată pe acest computer nu a putut fi eliminată. Va fi eliminată la următoarea pornire.",
    "Входът, запазен на този компютър, не можа да бъде премахнат. Ще бъде премахнат при следващото стартиране.",
    "Prijava spremljena na ovom računalu nije se mogla ukloniti. Uklonit će se pri sljedećem pokretanju.",
    "Prihlásenie uložené v tomto počítači sa nepodarilo odstrániť. Odstráni sa pri ďalšom spustení.",
    "Prijave, shranjene v tem računalniku, ni bilo mogoče odstraniti. Odstranjena bo ob naslednjem zagonu.",
    "Sellesse arvutisse salvestatud sisselogimist ei õnnestunud eemaldada. See eemaldatakse järgmisel käivitamisel.",
    "Šajā datorā saglabāto pierakstīšanos neizdevās noņemt. Tā tiks noņemta nākamajā palaišanas reizē.",
    "Šiame kompiuteryje išsaugoto prisijungimo nepavyko pašalinti. Jis bus pašalintas kitą kartą paleidus programą.",
};
// clang-format on

} // namespace

QString signInFromLink() {
    return inForce(signInFromLinkRow);
}

QString linkSignsInAs(const QString& account) {
    return inForce(linkSignsInAsRow).arg(account);
}

QString signInNotRemembered() {
    return inForce(signInNotRememberedRow);
}

QString settingNotRemembered() {
    return inForce(settingNotRememberedRow);
}

QString storedSignInNotRemoved() {
    return inForce(storedSignInNotRemovedRow);
}

} // namespace ClientTexts
