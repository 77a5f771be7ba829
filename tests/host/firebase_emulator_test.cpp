#include "host/components/firebase.h"
#include "support/printers.h"
#include "support/waiting.h"
#include "toolkit/http.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

constexpr char project[] = "demo-tilvana";

int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// Firebase's own Auth emulator, as the set-up installs it. It runs offline, for this suite only.
class FirebaseEmulatorTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const QString firebase = FIREBASE_TOOLS_FOLDER "/node_modules/.bin/firebase";
        if (!QFileInfo{firebase}.isExecutable()) {
            s_problem = "firebase-tools is not installed: run scripts/setup --tests";
            return;
        }
        s_folder = new QTemporaryDir;
        s_port = freePort();
        const QString settings = QString(R"({"emulators": {"auth": {"host": "127.0.0.1", "port": %1},
            "hub": {"host": "127.0.0.1", "port": %2}, "logging": {"host": "127.0.0.1", "port": %3},
            "ui": {"enabled": false}, "singleProjectMode": true}})")
                                     .arg(s_port)
                                     .arg(freePort())
                                     .arg(freePort());
        QFile file{s_folder->filePath("firebase.json")};
        file.open(QIODevice::WriteOnly);
        file.write(settings.toUtf8());
        file.close();

        s_emulator = new QProcess;
        s_emulator->setWorkingDirectory(s_folder->path());
        s_emulator->setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("FIREBASE_CLI_DISABLE_UPDATE_CHECK", "true");
        environment.insert("CI", "true");
        s_emulator->setProcessEnvironment(environment);
        s_emulator->start(firebase, {"emulators:start", "--only", "auth", "--project", project});
        QByteArray output;
        // The emulator is a program of its own: its start takes real time, which no clock of ours can advance.
        for (QDeadlineTimer deadline{90'000}; !output.contains("All emulators ready") && !deadline.hasExpired();) {
            if (s_emulator->state() == QProcess::NotRunning)
                break;
            s_emulator->waitForReadyRead(500);
            output += s_emulator->readAll();
        }
        if (!output.contains("All emulators ready"))
            s_problem = "The Auth emulator did not start: " + QString::fromUtf8(output.right(400));
    }

    static void TearDownTestSuite() {
        if (s_emulator) {
            s_emulator->terminate();
            if (!s_emulator->waitForFinished(10'000))
                s_emulator->kill();
            s_emulator->waitForFinished(5'000);
        }
        delete s_emulator;
        delete s_folder;
    }

    void SetUp() override {
        if (!s_problem.isEmpty())
            GTEST_SKIP() << s_problem.toStdString();
        app->initializeApp(optionsWithAuthAt("/identitytoolkit.googleapis.com"));
    }

    /// The emulator's app, with its sign-in service under this path.
    static FirebaseOptions optionsWithAuthAt(const QString& authPath) {
        return {
            .apiKey = "fake-api-key",
            .appId = "1:1:web:1",
            .messagingSenderId = "1",
            .projectId = project,
            .storageBucket = "demo-tilvana.appspot.com",
            .authUrl = emulatorUrl() + authPath,
            .storageUrl = emulatorUrl(),
        };
    }

    static QString emulatorUrl() { return QString("http://127.0.0.1:%1").arg(s_port); }

    std::shared_ptr<FirebaseApp> app = std::make_shared<FirebaseApp>();
    RestFirebaseAuth auth{app};

private:
    static inline QProcess* s_emulator = nullptr;
    static inline QTemporaryDir* s_folder = nullptr;
    static inline int s_port = 0;
    static inline QString s_problem;
};

TEST_F(FirebaseEmulatorTest, AnUploaderSignsInAnonymouslyOnce) {
    EXPECT_FALSE(auth.hasCurrentUser());
    await(auth.signInAnonymously());
    EXPECT_TRUE(auth.hasCurrentUser());

    const auto users = [] {
        const Http::Response response = await(Http::send({
            .url =
                QUrl{emulatorUrl() + "/identitytoolkit.googleapis.com/v1/projects/" + project + "/accounts:batchGet"},
            .headers = {{"Authorization", "Bearer owner"}},
        }));
        return response.json()["users"].items();
    };
    const auto before = users();
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(before.back().contains("providerUserInfo")) << "An anonymous user has no provider";
    EXPECT_FALSE(before.back().contains("email"));

    await(auth.signInAnonymously());
    EXPECT_EQ(users().size(), before.size() + 1) << "Each sign-in is a new anonymous user";
}

TEST_F(FirebaseEmulatorTest, AServiceThatIsNotThereSignsNobodyIn) {
    app->initializeApp(optionsWithAuthAt("/no-such-service"));
    EXPECT_TRUE(failureOf(auth.signInAnonymously()));
    EXPECT_FALSE(auth.hasCurrentUser());
}

} // namespace
