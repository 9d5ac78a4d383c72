#include "reportingbox.h"
#include "run.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <sys/resource.h>

using namespace BoxCtl;

namespace {

const QString address = "127.0.48.10";
const QString other = "127.0.48.11";
const QString nowhere = "127.0.48.12"; // nothing listens there

// All samples of a recording, a point after the other and each in the order of time:
// "127.0.48.10/P/A/a: 1 2 not valid".
QStringList samplesOf(const QString &path)
{
    static const QStringList states{"not valid", "valid", "no number", "no report", "ended", "dropped"};
    QStringList points;
    if (!QFile::exists(path)) {
        return points; // not yet
    }
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "samples");
        database.setDatabaseName(path);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        database.open();
        QSqlQuery query(database);
        query.exec("SELECT box || '/' || project || '/' || standard || '/' || name, number, text, validity "
                   "FROM sample JOIN point ON point.id = sample.point ORDER BY 1, time");
        QString before;
        while (query.next()) {
            const QString point = query.value(0).toString();
            if (points.isEmpty() || point != before) {
                points.append(point + QLatin1Char(':'));
                before = point;
            }
            const int state = query.value(3).toInt();
            const QString value = query.value(query.value(1).isNull() ? 2 : 1).toString();
            points.last() += QLatin1Char(' ') + (state == 1 ? value : states.value(state));
        }
    }
    QSqlDatabase::removeDatabase("samples");
    return points;
}

// What Boxes are called.
QStringList namesIn(const QString &path)
{
    QStringList names;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "names");
        database.setDatabaseName(path);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        database.open();
        QSqlQuery query("SELECT key || ': ' || value FROM recording_info WHERE key LIKE 'box %'", database);
        while (query.next()) {
            names.append(query.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase("names");
    return names;
}

int recordingsIn(const QString &path)
{
    int count = 0;
    if (QFile::exists(path)) {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "recordings");
        database.setDatabaseName(path);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        database.open();
        QSqlQuery query("SELECT count(*) FROM recording", database);
        count = query.next() ? query.value(0).toInt() : 0;
    }
    QSqlDatabase::removeDatabase("recordings");
    return count;
}

QByteArray oneReport(const char *value)
{
    return reportOf("A", {point("a", "float", value)});
}

// No file of the process grows beyond so many bytes.
void limitFiles(qint64 process, rlim_t bytes)
{
    const rlimit limit{bytes, RLIM_INFINITY};
    prlimit(pid_t(process), RLIMIT_FSIZE, &limit, nullptr);
}

} // namespace

// Reports of Boxes into a database.
class TestBoxCtlRecord : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void wrongCalls_data();
    void wrongCalls();
    void recordsReports();
    void keepsTheNamesOfAList();
    void picksPoints();
    void interruptEndsItAsJson();
    void lostLinkLeavesAGap();
    void simulatedBoxIsRecordedThroughItsRestart();
    void badDatabaseEndsIt();
    void pointsWithoutEndAreLeftOut_data();
    void pointsWithoutEndAreLeftOut();
    void fullDiskIsTold();

private:
    static void endsFull(RunningCall *call);
    static void endsComplete(RunningCall *call, const QString &total);
};

void TestBoxCtlRecord::init()
{
    QFile::remove("plant.sqlite");
}

void TestBoxCtlRecord::wrongCalls_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    const auto row = [](const QString &arguments, const QString &why) {
        QTest::newRow(qPrintable(arguments)) << arguments.split(QLatin1Char(' ')) << why;
    };
    const QString password = "a password is no argument, which others can see: leave it to ~/.pgpass or to "
                             "the variable PGPASSWORD";
    row("127.0.48.10", "it needs a database to record to: --to sqlite:FILE");
    row("127.0.48.10 --to=", "Name a file, or the address of a PostgreSQL database");
    row("127.0.48.10 --to sqlite:", "Name a file, or the address of a PostgreSQL database");
    row("127.0.48.10 --to mysql://db/plant",
        "mysql://db/plant is neither a file nor the address of a PostgreSQL database");
    row("127.0.48.10 --to postgresql://db",
        "An address has the form postgresql://user:password@host:port/database");
    row("127.0.48.10 --to postgresql://anna:tiger@db/plant", password);
    row("127.0.48.10 --to postgresql://anna@db/plant?password=tiger", password);
    row("--to sqlite:plant.sqlite", "a Box is missing");
    row("127.0.48.10 --to sqlite:plant.sqlite --points [", "'[' is no pattern for names of points");
}

void TestBoxCtlRecord::wrongCalls()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    QCOMPARE(run(QStringList{"record"} + arguments),
             (Outcome{2, QString(), "boxctl: record: " + why + "\nboxctl: try boxctl record --help\n"}));
    QVERIFY(!QFile::exists("plant.sqlite"));
}

void TestBoxCtlRecord::recordsReports()
{
    const ReportingBox one(address,
                           {reportOf("A", {point("a", "float", "1.5"), point("t", "string", "on"), 7}),
                            reportOf("A", {point("a", "float", "2", "0"), point("t", "string", "off")}),
                            reportOf("B", {point("a", "int64", "9007199254740993")})});
    const ReportingBox two(other, {oneReport("nan")});
    QCOMPARE(
        RunningCall({"record", address, other, "--to", "sqlite:plant.sqlite", "--reports", "4"}).outcome(),
        (Outcome{0, "10 samples recorded into plant.sqlite\n", QString()}));
    QCOMPARE(
        samplesOf("plant.sqlite"),
        (QStringList{"127.0.48.10/P/A/a: 1.5 not valid ended", "127.0.48.10/P/A/t: on off ended",
                     "127.0.48.10/P/B/a: 9007199254740992 ended", "127.0.48.11/P/A/a: no number ended"}));
}

void TestBoxCtlRecord::keepsTheNamesOfAList()
{
    const ReportingBox one(address, {oneReport("1")});
    const ReportingBox two(other, {oneReport("1")});
    Files::put("plant", QString("%1 North feeder\n%2\n").arg(address, other).toUtf8());
    QCOMPARE(
        RunningCall({"record", "@plant", "--to", "sqlite:plant.sqlite", "--reports", "2"}).outcome().status,
        0);
    QCOMPARE(namesIn("plant.sqlite"), QStringList{"box 127.0.48.10 P: North feeder"});
}

void TestBoxCtlRecord::picksPoints()
{
    const ReportingBox box(address,
                           {reportOf("A", {point("a", "float", "1"), point("b", "float", "1")}),
                            reportOf("B", {point("a", "float", "1")})});
    QCOMPARE(RunningCall({"record", address, "--to", "sqlite:plant.sqlite", "--reports", "1", "--standard",
                          "A", "--points", "[!a]"})
                 .outcome(),
             (Outcome{0, "2 samples recorded into plant.sqlite\n", QString()}));
    QCOMPARE(samplesOf("plant.sqlite"), QStringList("127.0.48.10/P/A/b: 1 ended"));
}

void TestBoxCtlRecord::interruptEndsItAsJson()
{
    const ReportingBox box(address, {oneReport("1")});
    RunningCall call({"record", address, nowhere, "--to", "sqlite:plant.sqlite", "--json"});
    QTRY_COMPARE(samplesOf("plant.sqlite"), QStringList("127.0.48.10/P/A/a: 1")); // while it goes on
    call.signal(SIGINT);
    QCOMPARE(
        call.outcome(),
        (Outcome{1,
                 "{\"box\":\"127.0.48.10\",\"ok\":true,\"reports\":1}\n"
                 "{\"box\":\"127.0.48.12\",\"error\":\"Connection refused\",\"ok\":false,\"reports\":0}\n",
                 "boxctl: 127.0.48.12: no link: Connection refused; trying again\n"
                 "boxctl: 127.0.48.12: no link at the end: Connection refused\n"
                 "boxctl: 2 samples recorded into plant.sqlite\n"}));
}

void TestBoxCtlRecord::lostLinkLeavesAGap()
{
    const ReportingBox box(address, {oneReport("1"), oneReport("2")});
    const ReportingBox steady(other);
    RunningCall call({"record", address, other, "--to", "sqlite:plant.sqlite", "--reports", "6"});
    QTRY_VERIFY(steady.isLinked());
    steady.send(bytesOf(oneReport("5")));
    QTRY_COMPARE(samplesOf("plant.sqlite"), (QStringList{"127.0.48.10/P/A/a: 1 2", "127.0.48.11/P/A/a: 5"}));
    box.close();
    QTRY_COMPARE(box.count(), 2);
    steady.send(bytesOf(oneReport("6")));
    const Outcome outcome = call.outcome();
    QCOMPARE(outcome.status, 0);
    QCOMPARE(samplesOf("plant.sqlite"),
             (QStringList{"127.0.48.10/P/A/a: 1 2 ended 1 2 ended", "127.0.48.11/P/A/a: 5 6 ended"}));
}

void TestBoxCtlRecord::simulatedBoxIsRecordedThroughItsRestart()
{
    const QStringList options{"--project", TEST_DATA_DIR "/one-slave.json", "--report-interval", "50"};
    auto box = std::make_unique<SimulatedBox>(address, options);
    RunningCall call({"record", address, "--to", "sqlite:plant.sqlite", "--points", "a"});
    QTRY_VERIFY(samplesOf("plant.sqlite").value(0).count(QLatin1Char(' ')) > 5);
    box.reset();
    QTRY_VERIFY(call.error().contains("the link is lost"));
    const int before = samplesOf("plant.sqlite").value(0).count(QLatin1Char(' '));
    box = std::make_unique<SimulatedBox>(address, options);
    QTRY_VERIFY(samplesOf("plant.sqlite").value(0).count(QLatin1Char(' ')) > before + 5);
    call.signal(SIGTERM);
    QCOMPARE(call.outcome().status, 0);
    static const QRegularExpression curve("^127\\.0\\.48\\.10/P/M/a:( \\d+)+ ended( \\d+)+ ended$");
    const QStringList samples = samplesOf("plant.sqlite");
    QCOMPARE(samples.size(), 1);
    QVERIFY2(curve.match(samples.constFirst()).hasMatch(), qPrintable(samples.constFirst()));
}

// All at the same time, since it takes half a second until one is told.
void TestBoxCtlRecord::badDatabaseEndsIt()
{
    Files::put("text", QByteArray(5000, 'x'));
    const ReportingBox box(address);
    const FakeBox silent(other); // of which nothing is told that hides the reason
    const auto into = [](const QString &database) {
        return QStringList{"record", address, other, "--to", database};
    };
    RunningCall noFolder(into("sqlite:missing/plant.sqlite"));
    RunningCall noRecording(into("sqlite:text"));
    RunningCall noServer(into("postgresql://anna@127.0.48.12:9/plant"));
    QCOMPARE(noFolder.outcome(),
             (Outcome{1, "0 samples recorded into missing/plant.sqlite\n",
                      "boxctl: missing/plant.sqlite can't be opened: there is no such folder.\n"}));
    QCOMPARE(noRecording.outcome(),
             (Outcome{1, "0 samples recorded into text\n", "boxctl: text is no recording.\n"}));
    const Outcome outcome = noServer.outcome();
    QCOMPARE(outcome.status, 1);
    QVERIFY2(outcome.error.contains("127.0.48.12"), qPrintable(outcome.error)); // in the words of its library
}

void TestBoxCtlRecord::pointsWithoutEndAreLeftOut_data()
{
    QTest::addColumn<QJsonArray>("points");
    QTest::addColumn<QString>("samples"); // with a break for each point that is no longer reported
    QTest::addColumn<int>("lost");
    QJsonArray many{point("a", "float", "1")};
    for (int i = 0; i < 100009; ++i) {
        many.append(QJsonObject{{"name", QString("n%1").arg(i)}});
    }
    // The Standard counts, too.
    QTest::newRow("many") << many << "199999" << 11 + 1;
    QJsonArray large{point("a", "float", "1")};
    for (int i = 0; i < 9; ++i) {
        large.append(QJsonObject{{"name", QString(1000000, QLatin1Char(char('n' + i)))}}); // 2 MB in memory
    }
    QTest::newRow("long names") << large << "19" << 1 + 1;
}

// Those that are known go on.
void TestBoxCtlRecord::pointsWithoutEndAreLeftOut()
{
    QFETCH(QJsonArray, points);
    QFETCH(QString, samples);
    QFETCH(int, lost);
    const ReportingBox box(
        address, {reportOf("A", points), reportOf("B", {point("b", "float", "1")}), oneReport("2")});
    QCOMPARE(
        run({"record", address, "--to", "sqlite:plant.sqlite", "--reports", "3"}),
        (Outcome{1, samples + " samples recorded into plant.sqlite\n",
                 QString("boxctl: 127.0.48.10: it names more than 100000 points, or 16 MiB of names: the "
                         "others are left out\nboxctl: %1 samples are lost\n")
                     .arg(lost)}));
}

// One that stays full, one with samples and one without any that are emptied: at the same time, since it
// takes seconds until a database is tried again.
void TestBoxCtlRecord::fullDiskIsTold()
{
    const QString third = "127.0.48.13";
    const ReportingBox ofFull(third, {oneReport("1")});
    const ReportingBox ofPlant(address, {oneReport("1")});
    const ReportingBox ofEmpty(other);
    const auto into = [](const QString &box, const QString &file) {
        QFile::remove(file);
        return QStringList{"record", box, "--to", "sqlite:" + file};
    };
    RunningCall full(into(third, "full.sqlite"));
    RunningCall plant(into(address, "plant.sqlite"));
    RunningCall empty(into(other, "empty.sqlite"));
    QTRY_COMPARE(samplesOf("full.sqlite"), QStringList("127.0.48.13/P/A/a: 1"));
    QTRY_COMPARE(samplesOf("plant.sqlite"), QStringList("127.0.48.10/P/A/a: 1"));
    QTRY_VERIFY(ofEmpty.isLinked() && recordingsIn("empty.sqlite") == 1);
    for (RunningCall *call : {&full, &plant, &empty}) {
        limitFiles(call->process()->processId(), 4096);
    }
    ofFull.send(bytesOf(reportOf("A", {point("a", "string", QByteArray(100000, 'x'))})));
    ofPlant.send(bytesOf(oneReport("2")));
    ofEmpty.send(bytesOf(oneReport("2")));
    QTRY_VERIFY(full.error().startsWith("boxctl: full.sqlite can't be"));
    QTRY_VERIFY(plant.error().startsWith("boxctl: plant.sqlite can't be"));
    QTRY_VERIFY(empty.error().startsWith("boxctl: empty.sqlite can't be"));
    for (RunningCall *call : {&plant, &empty}) {
        limitFiles(call->process()->processId(), RLIM_INFINITY);
    }
    RUN(endsFull(&full));
    RUN(endsComplete(&plant, "3 samples recorded into plant.sqlite\n"));
    QCOMPARE(samplesOf("plant.sqlite"), QStringList("127.0.48.10/P/A/a: 1 2 ended"));
    RUN(endsComplete(&empty, "2 samples recorded into empty.sqlite\n"));
    QCOMPARE(samplesOf("empty.sqlite"), QStringList("127.0.48.11/P/A/a: 2 ended"));
}

void TestBoxCtlRecord::endsFull(RunningCall *call)
{
    QVERIFY(call->isRunning());
    call->signal(SIGINT);
    const Outcome outcome = call->outcome();
    QCOMPARE(outcome.status, 1);
    QVERIFY2(outcome.error.contains("Samples that were not written: 1."), qPrintable(outcome.error));
    QVERIFY2(outcome.error.endsWith("boxctl: 1 samples are lost\n"), qPrintable(outcome.error));
    QCOMPARE(outcome.out, QString("1 samples recorded into full.sqlite\n"));
}

// Once its disk was emptied.
void TestBoxCtlRecord::endsComplete(RunningCall *call, const QString &total)
{
    QTRY_VERIFY(call->error().endsWith("boxctl: recording goes on\n"));
    call->signal(SIGINT);
    const Outcome outcome = call->outcome();
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.out, total);
}

QTEST_GUILESS_MAIN(TestBoxCtlRecord)
#include "tst_boxctlrecord.moc"
