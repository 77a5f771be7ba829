#include "sandbox/routes.h"

namespace sandbox {
namespace {

struct City {
    const char* name;
    const char* country;
    double latitude;
    double longitude;
};

constexpr City cities[] = {
    {"Amsterdam", "Netherlands", 52.373, 4.893},
    {"Austin", "United States", 30.271, -97.744},
    {"Beelitz", "Germany", 52.236, 12.970},
    {"Berlin", "Germany", 52.517, 13.389},
    {"Bernau", "Germany", 52.679, 13.587},
    {"Dresden", "Germany", 51.049, 13.738},
    {"Hamburg", "Germany", 53.550, 10.001},
    {"Kempten", "Germany", 47.727, 10.314},
    {"Leipzig", "Germany", 51.341, 12.375},
    {"London", "United Kingdom", 51.507, -0.128},
    {"München", "Germany", 48.137, 11.575},
    {"Munich", "Germany", 48.137, 11.575},
    {"New York", "United States", 40.713, -74.006},
    {"Oranienburg", "Germany", 52.754, 13.236},
    {"Paris", "France", 48.859, 2.320},
    {"Potsdam", "Germany", 52.391, 13.064},
    {"Rostock", "Germany", 54.092, 12.099},
    {"Valencia", "Spain", 39.470, -0.376},
    {"Vienna", "Austria", 48.208, 16.373},
    {"Warsaw", "Poland", 52.232, 21.007},
    {"Werder", "Germany", 52.378, 12.934},
    {"Zurich", "Switzerland", 47.374, 8.541},
};

/// Whether the query ends in the city, or in the city and its country. Streets are not known.
bool names(const QString& query, const City& city) {
    const QString words = ' ' + query.simplified();
    return words.endsWith(QString{" %1"}.arg(city.name), Qt::CaseInsensitive)
        || words.endsWith(QString{" %1, %2"}.arg(city.name, city.country), Qt::CaseInsensitive);
}

Json hitOf(const City& city) {
    return {
        {"lat", QString::number(city.latitude)},
        {"lon", QString::number(city.longitude)},
        {"display_name", QString{"%1, %2"}.arg(city.name, city.country)},
        {"address", Json{{"city", city.name}, {"country", city.country}}},
    };
}

} // namespace

void addGeocoderRoutes(Server& server) {
    server.route("GET /geocoder/search", [](const Request& request) {
        Json::Array hits;
        for (const City& city : cities) {
            if (names(request.query.queryItemValue("q", QUrl::FullyDecoded), city))
                hits.push_back(hitOf(city));
        }
        return Reply::json(hits);
    });
}

} // namespace sandbox
