#include "components/catalogue/category_rules.h"

#include "services/localization/app_localizations.h"

namespace {

constexpr std::array languages{"de", "es", "fr", "ru", "it", "pt", "pl", "nl", "sv", "nb", "da", "fi", "ro", "el", "bg",
    "hr", "sk", "cs", "hu", "lv"};

struct Category {
    const char* name;
    const char* emoji;
    /// One for each of the languages, joined by "|".
    const char* translations;
};

constexpr Category categories[]{
    {"Fruits & Vegetables", "🥦",
        "Obst & Gemüse|Frutas y Verduras|Fruits & Légumes|Фрукты и Овощи|Frutta e Verdura|Frutas e Legumes|"
        "Owoce i Warzywa|Fruit & Groenten|Frukt & Grönsaker|Frukt & Grønnsaker|Frugt & Grøntsager|"
        "Hedelmät & Vihannekset|Fructe & Legume|Φρούτα & Λαχανικά|Плодове & Зеленчуци|Voće & Povrće|"
        "Ovocie & Zelenina|Ovoce & Zelenina|Gyümölcsök & Zöldségek|Augļi & Dārzeņi"},
    {"Dairy & Eggs", "🥛",
        "Milch & Eier|Lácteos y Huevos|Laitages & Œufs|Молочное и Яйца|Latticini e Uova|Laticínios e Ovos|"
        "Nabiał i Jajka|Zuivel & Eieren|Mejeriprodukter & Ägg|Meieriprodukter & Egg|Mejeriprodukter & Æg|"
        "Maitotuotteet & Munat|Lactate & Ouă|Γαλακτοκομικά & Αυγά|Млечни продукти & Яйца|"
        "Mliječni Proizvodi & Jaja|Mliečne Výrobky & Vajcia|Mléčné Výrobky & Vejce|Tejtermékek & Tojás|"
        "Piena Produkti & Olas"},
    {"Meat & Sausages", "🥩",
        "Fleisch & Wurst|Carne y Embutidos|Viande & Charcuterie|Мясо и Колбасы|Carne e Salumi|Carne e Enchidos|"
        "Mięso i Wędliny|Vlees & Worst|Kött & Chark|Kjøtt & Pølser|Kød & Pølser|Liha & Makkara|Carne & Mezeluri|"
        "Κρέας & Αλλαντικά|Месо & Колбаси|Meso & Kobasice|Mäso & Udeniny|Maso & Uzeniny|Hús & Felvágottak|"
        "Gaļa & Desas"},
    {"Bakery Products", "🍞",
        "Backwaren|Panadería|Boulangerie|Хлебобулочные|Prodotti da Forno|Padaria|Pieczywo|Bakkerij|"
        "Bageriprodukter|Bakervarer|Bagværk|Leipomotuotteet|Produse de Panificație|Αρτοποιήματα|Хлебни изделия|"
        "Pekarski Proizvodi|Pekárenské Výrobky|Pekárenské Výrobky|Pékáruk|Maizes Izstrādājumi"},
    {"Jams & Spreads", "🫐",
        "Marmeladen & Aufstriche|Mermeladas y Untables|Confitures & Tartinades|Варенье и Пасты|"
        "Marmellate e Creme|Compotas e Pastas|Dżemy i Pasty|Jam & Smeersel|Sylt & Pålägg|Syltetøy & Pålegg|"
        "Syltetøj & Pålæg|Hillot & Levitteet|Gemuri & Creme|Μαρμελάδες & Αλοιφές|Конфитюри & Намазки|"
        "Džemovi & Namazi|Džemy & Nátierky|Džemy & Pomazánky|Lekvárok & Krémek|Ievārījumi & Uzklājumi"},
    {"Honey", "🍯",
        "Honig|Miel|Miel|Мёд|Miele|Mel|Miód|Honing|Honung|Honning|Honning|Hunaja|Miere|Μέλι|Мед|Med|Med|Med|Méz|"
        "Medus"},
    {"Cereal Products", "🌾",
        "Getreideprodukte|Productos de Cereales|Produits Céréaliers|Зерновые|Prodotti Cerealicoli|"
        "Produtos de Cereais|Produkty Zbożowe|Graanproducten|Spannmålsprodukter|Kornprodukter|Kornprodukter|"
        "Viljatuotteet|Produse Cerealiere|Δημητριακά|Зърнени продукти|Žitarice|Obilné Výrobky|Obilné Výrobky|"
        "Gabonatermékek|Graudu Produkti"},
    {"Beverages", "🥤",
        "Getränke|Bebidas|Boissons|Напитки|Bevande|Bebidas|Napoje|Dranken|Drycker|Drikke|Drikkevarer|Juomat|"
        "Băuturi|Ποτά|Напитки|Pića|Nápoje|Nápoje|Italok|Dzērieni"},
    {"Spices & Oils", "🫙",
        "Gewürze & Öle|Especias y Aceites|Épices & Huiles|Специи и Масла|Spezie e Oli|Especiarias e Óleos|"
        "Przyprawy i Oleje|Kruiden & Oliën|Kryddor & Oljor|Krydder & Oljer|Krydderier & Olier|Mausteet & Öljyt|"
        "Condimente & Uleiuri|Μπαχαρικά & Λάδια|Подправки & Масла|Začini & Ulja|Koreniny & Oleje|Koření & Oleje|"
        "Fűszerek & Olajok|Garšvielas & Eļļas"},
    {"Fish & Seafood", "🐟",
        "Fisch & Meeresfrüchte|Pescado y Mariscos|Poisson & Fruits de Mer|Рыба и Морепродукты|"
        "Pesce e Frutti di Mare|Peixe e Frutos do Mar|Ryby i Owoce Morza|Vis & Zeevruchten|Fisk & Skaldjur|"
        "Fisk & Sjømat|Fisk & Skaldyr|Kala & Äyriäiset|Pește & Fructe de Mare|Ψάρια & Θαλασσινά|"
        "Риба & Морски дарове|Riba & Plodovi Mora|Ryby & Morské Plody|Ryby & Mořské Plody|"
        "Hal & Tenger Gyümölcsei|Zivis & Jūras Veltes"},
    {"Cheese", "🧀",
        "Käse|Queso|Fromage|Сыр|Formaggio|Queijo|Ser|Kaas|Ost|Ost|Ost|Juusto|Brânză|Τυρί|Сирене|Sir|Syr|Sýr|Sajt|"
        "Siers"},
    {"Snacks & Sweets", "🍫",
        "Snacks & Süßigkeiten|Snacks y Dulces|Snacks & Sucreries|Снеки и Сладости|Snack e Dolci|Snacks e Doces|"
        "Przekąski i Słodycze|Snacks & Snoep|Snacks & Godis|Snacks & Søtsaker|Snacks & Slik|"
        "Naposteltavat & Makeiset|Snacksuri & Dulciuri|Σνακ & Γλυκά|Снакс & Сладости|Grickalice & Slatkiši|"
        "Snacky & Sladkosti|Snacky & Sladkosti|Snackek & Édességek|Uzkodas & Saldumi"},
    {"Ice Cream", "🍦",
        "Eis|Helado|Glace|Мороженое|Gelato|Gelado|Lody|IJs|Glass|Is|Is|Jäätelö|Înghețată|Παγωτό|Сладолед|"
        "Sladoled|Zmrzlina|Zmrzlina|Fagylalt|Saldējums"},
    {"Bakery Products (frozen)", "🥐",
        "Backwaren (gefroren)|Panadería (congelada)|Boulangerie (surgelée)|Выпечка (заморозка)|"
        "Panetteria (surgelata)|Padaria (congelada)|Pieczywo (mrożone)|Bakkerij (bevroren)|Bageri (fryst)|"
        "Bakeri (frosset)|Bageri (frosset)|Leipomo (pakastettu)|Panificație (congelată)|Αρτοποιεία (κατεψ.)|"
        "Хлебни (замразени)|Pekara (zamrznuta)|Pekáreň (mrazená)|Pekárna (mražená)|Pékség (fagyasztott)|"
        "Maiznīca (saldēta)"},
    {"Soups & Ready Meals", "🍲",
        "Suppen & Fertiggerichte|Sopas y Platos Preparados|Soupes & Plats Cuisinés|Супы и Готовые блюда|"
        "Zuppe e Piatti Pronti|Sopas e Refeições|Zupy i Dania Gotowe|Soepen & Kant-en-klaar|"
        "Soppor & Färdigrätter|Supper & Ferdigretter|Supper & Færdigretter|Keitot & Valmisruoat|"
        "Supe & Mâncăruri Gata|Σούπες & Έτοιμα Γεύματα|Супи & Готови ястия|Juhe & Gotova Jela|"
        "Polievky & Hotové Jedlá|Polévky & Hotová Jídla|Levesek & Készételek|Zupas & Gatavās Ēdienreizes"},
    {"Salads & Delicacies", "🥗",
        "Salate & Delikatessen|Ensaladas y Delicias|Salades & Délices|Салаты и Деликатесы|"
        "Insalate e Prelibatezze|Saladas e Delícias|Sałatki i Delikatesy|Salades & Delicatessen|"
        "Sallader & Delikatesser|Salater & Delikatesser|Salater & Delikatesser|Salaatit & Herkut|"
        "Salate & Delicatese|Σαλάτες & Λιχουδιές|Салати & Деликатеси|Salate & Delikatese|Šaláty & Delikatesy|"
        "Saláty & Delikatesy|Saláták & Csemegék|Salāti & Delikateses"},
    {"Plants & Herbs", "🌿",
        "Pflanzen & Kräuter|Plantas y Hierbas|Plantes & Herbes|Растения и Травы|Piante e Erbe|Plantas e Ervas|"
        "Rośliny i Zioła|Planten & Kruiden|Växter & Örter|Planter & Urter|Planter & Urter|Kasvit & Yrtit|"
        "Plante & Ierburi|Φυτά & Βότανα|Растения & Билки|Biljke & Začinsko Bilje|Rastliny & Bylinky|"
        "Rostliny & Bylinky|Növények & Gyógynövények|Augi & Garšaugi"},
    {"Non-Food", "📦",
        "Non-Food|No Alimentario|Non Alimentaire|Непродовольственное|Non Alimentare|Não Alimentar|Non-Food|"
        "Non-Food|Non-Food|Non-Food|Non-Food|Non-Food|Non-Alimentar|Μη Τρόφιμα|Нехранителни стоки|Non-Food|"
        "Non-Food|Non-Food|Non-Food|Non-Food"},
    {"Canned & Preserved", "🥫",
        "Konserven & Eingelegtes|Conservas y Encurtidos|Conserves & Marinades|Консервы и Маринады|"
        "Conserve e Sottaceti|Conservas e Marinados|Konserwy i Przetwory|Conserven & Ingemaaktes|"
        "Konserver & Inläggningar|Hermetikk & Marinader|Konserves & Marinader|Säilykkeet & Marinoidut|"
        "Conserve & Murături|Κονσέρβες & Τουρσί|Консерви & Маринати|Konzerve & Kiseli Krastavci|"
        "Konzervy & Nakladané|Konzervy & Nakládané|Konzervek & Savanyítottak|Konservi & Marinēti"},
    {"Pasta & Noodles", "🍝",
        "Pasta & Nudeln|Pasta y Fideos|Pâtes & Nouilles|Паста и Лапша|Pasta e Noodles|Massa e Noodles|"
        "Makaron i Noodles|Pasta & Noedels|Pasta & Nudlar|Pasta & Nudler|Pasta & Nudler|Pasta & Nuudelit|"
        "Paste & Tăiței|Ζυμαρικά & Νούντλς|Паста & Нудли|Tjestenina & Rezanci|Cestoviny & Rezance|"
        "Těstoviny & Nudle|Tészta & Nudlik|Makaroni & Nūdeles"},
    {"Sauces & Dips", "🥣",
        "Saucen & Dips|Salsas y Dips|Sauces & Dips|Соусы и Дипы|Salse e Dip|Molhos e Dips|Sosy i Dipy|"
        "Sauzen & Dips|Såser & Dips|Sauser & Dips|Saucer & Dips|Kastikkeet & Dipit|Sosuri & Dips|Σάλτσες & Dips|"
        "Сосове & Дипове|Umaci & Dips|Omáčky & Dipy|Omáčky & Dipy|Szószok & Dippek|Mērces & Dipi"},
    {"Vegan & Vegetarian", "🌱",
        "Vegan & Vegetarisch|Vegano y Vegetariano|Vegan & Végétarien|Веган и Вегетарианское|Vegano e Vegetariano|"
        "Vegano e Vegetariano|Wegańskie i Wegetariańskie|Veganistisch & Vegetarisch|Veganskt & Vegetariskt|"
        "Vegansk & Vegetarisk|Vegansk & Vegetarisk|Vegaani & Kasvissyöjä|Vegan & Vegetarian|Vegan & Χορτοφάγο|"
        "Вегански & Вегетариански|Veganski & Vegetarijanski|Vegánske & Vegetariánske|Veganské & Vegetariánské|"
        "Vegán & Vegetáriánus|Vegānisks & Veģetārisks"},
    {"Organic Products", "♻️",
        "Bio-Produkte|Productos Orgánicos|Produits Bio|Органические продукты|Prodotti Biologici|"
        "Produtos Biológicos|Produkty Ekologiczne|Biologische Producten|Ekologiska Produkter|"
        "Økologiske Produkter|Økologiske Produkter|Luomutuotteet|Produse Ecologice|Βιολογικά Προϊόντα|"
        "Биологични продукти|Ekološki Proizvodi|Ekologické Výrobky|Ekologické Výrobky|Bio Termékek|"
        "Bioloģiski Produkti"},
    {"Regional Specialties", "🗺️",
        "Regionale Spezialitäten|Especialidades Regionales|Spécialités Régionales|Региональные специалитеты|"
        "Specialità Regionali|Especialidades Regionais|Regionalne Specjały|Regionale Specialiteiten|"
        "Regionala Specialiteter|Regionale Spesialiteter|Regionale Specialiteter|Alueelliset Erikoisuudet|"
        "Specialități Regionale|Τοπικές Ειδικότητες|Регионални специалитети|Regionalne Specialitete|"
        "Regionálne Špeciality|Regionální Speciality|Regionális Specialitások|Reģionālās Specialitātes"},
    {"Gift Items", "🎁",
        "Geschenkartikel|Artículos de Regalo|Articles Cadeaux|Подарочные товары|Articoli Regalo|"
        "Artigos de Presente|Artykuły Prezentowe|Cadeauartikelen|Presentartiklar|Gaveartikler|Gaveartikler|"
        "Lahjatuotteet|Articole Cadou|Δώρα|Подаръчни артикули|Pokloni|Darčekové Predmety|Dárkové Zboží|"
        "Ajándéktárgyak|Dāvanu Preces"},
};

const Category* find(const QString& name) {
    const auto found = std::ranges::find_if(categories, [&](const Category& known) { return name == known.name; });
    return found != std::end(categories) ? found : nullptr;
}

} // namespace

QStringList fallbackCategories() {
    QStringList names;
    for (const Category& category : categories)
        names << category.name;
    return names;
}

QString getCategoryLocalizedName(const QString& name, const QString& language) {
    const Category* category = find(name);
    const auto column = std::find(languages.begin(), languages.end(), language);
    if (!category || column == languages.end())
        return name;
    return QString{category->translations}.split('|').at(column - languages.begin());
}

QString getCategoryEmoji(const QString& name) {
    const Category* category = find(name);
    return category ? category->emoji : "🛍️";
}
