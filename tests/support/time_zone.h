#pragma once

#include <QByteArray>

#include <ctime>

/// Stands this computer in another time zone, such as "America/St_Johns", for as long as it lives.
class LocalTimeZone {
public:
    explicit LocalTimeZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalTimeZone() {
        if (m_wasSet)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalTimeZone(const LocalTimeZone&) = delete;
    LocalTimeZone& operator=(const LocalTimeZone&) = delete;

private:
    bool m_wasSet = qEnvironmentVariableIsSet("TZ");
    QByteArray m_before = qgetenv("TZ");
};
