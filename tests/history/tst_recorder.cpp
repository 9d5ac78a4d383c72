#include "history/recorder.h"
#include "history/recordingqueue.h"
#include "recordings.h"
#include "run.h"

#include <QTemporaryDir>

using namespace Recordings;

Q_DECLARE_METATYPE(Readings)

// What a recording holds of the reports that it was given.
class TestRecorder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void targetsAreReadFromText_data();
    void targetsAreReadFromText();
    void schemaIsAsDocumented();
    void everyStateIsKept_data();
    void everyStateIsKept();
    void textsAreKept_data();
    void textsAreKept();
    void gapsAreKept_data();
    void gapsAreKept();
    void onlyTheWantedPointsAreRecorded();
    void changedTypeIsAPointOfItsOwn();
    void lastOfOneNameCounts();
    void severalRecordingsInOneFile();
    void killedRecordingIsNotJoined();
    void killedRecordingIsNotJoinedByTwo();
    void twoRecordersInOneFile();
    void recorderBesideAnother();
    void fullQueueDropsAndTells();
    void largeReportIsTakenAlone();
    void queueKeepsTheWantedPoints();
    void queueCountsTextsOnce();
    void manyNewPoints();
    void statusTellsWhatIsWritten();
    void stoppedWithoutAReport();
    void writesInTransactions();

private:
    static QPair<qint64, qint64> timesOfTwo(const QString &path, const QVector<Reading> &rows);
    QString path() const { return m_folder->filePath("plant.sqlite"); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestRecorder::init()
{
    m_folder = std::make_unique<QTemporaryDir>(folderTemplate());
}

void TestRecorder::targetsAreReadFromText_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown"); // empty: refused
    QTest::addColumn<QString>("error");
    const auto good = [](const QString &given, const QString &shown) {
        QTest::newRow(qPrintable(given)) << given << shown << QString();
    };
    const auto bad = [](const QString &given, const QString &error) {
        QTest::newRow(qPrintable('[' + given + ']')) << given << QString() << error;
    };
    good("/tmp/a.sqlite", "/tmp/a.sqlite");
    good("sqlite:/tmp/a.sqlite", "/tmp/a.sqlite");
    good("sqlite:postgresql:", "sqlite:postgresql:");
    good("sqlite:http://a", "sqlite:http://a");
    good("C:\\plant\\a.sqlite", "C:\\plant\\a.sqlite");
    good("  a b.sqlite ", "a b.sqlite");
    good("postgresql://host/plant", "postgresql://host/plant");
    good("postgres://anna:secret@host:5433/plant?sslmode=require",
         "postgres://anna@host:5433/plant?sslmode=require");
    bad("", "Name a file, or the address of a PostgreSQL database.");
    bad("sqlite:", "Name a file, or the address of a PostgreSQL database.");
    bad("postgresql://host", "An address has the form postgresql://user:password@host:port/database.");
    bad("postgresql://host:port/plant",
        "An address has the form postgresql://user:password@host:port/database.");
    bad("postgresql://host/plant?password=secret",
        "The password belongs before the host: postgresql://user:password@host/database.");
    bad("mysql://host/plant",
        "mysql://host/plant is neither a file nor the address of a PostgreSQL database.");
}

void TestRecorder::targetsAreReadFromText()
{
    QFETCH(QString, given);
    QFETCH(QString, shown);
    QString error;
    const RecordingTarget target = RecordingTarget::fromText(given, &error);
    QTEST(error, "error");
    QCOMPARE(target.kind == RecordingTarget::Kind::None, shown.isEmpty());
    QCOMPARE(target.text(), shown);
}

void TestRecorder::schemaIsAsDocumented()
{
    record(file(path()), {report(0, {reading("U1", "230.5")})});
    QCOMPARE(asked(path(), "PRAGMA application_id"), QStringList{"1297237836"});
    QCOMPARE(asked(path(), "PRAGMA user_version"), QStringList{"1"});
    QCOMPARE(asked(path(), "SELECT * FROM recording_info ORDER BY key"),
             (QStringList{"program|tst_recorder", "schema|1"}));
    QCOMPARE(asked(path(), "SELECT id, ended >= started, dropped, program FROM recording"),
             QStringList{"1|1|0|tst_recorder"});
    QCOMPARE(asked(path(), "SELECT * FROM point"), QStringList{"1|192.168.1.80|plant|meters|U1|40001|float"});
    QCOMPARE(asked(path(), QString("SELECT * FROM sample WHERE time BETWEEN %1 AND %1 + 86400000").arg(start))
                 .first(),
             QString("1|%1|230.5||1").arg(start));
    // One file: what is written can be copied.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"plant.sqlite"});
}

void TestRecorder::everyStateIsKept_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<QString>("kept"); // number, text, validity
    const auto row = [](const char *name, const QString &type, const QString &value, const QString &valid,
                        const QString &kept) { QTest::newRow(name) << type << value << valid << kept; };
    row("number", "float", "230.125", "1", "230.125|-|1");
    row("small number", "double", "4.9406564584124654e-324", "1", "4.94065645841247e-324|-|1");
    row("zero", "int16", "0", "1", "0.0|-|1");
    row("bool", "bool", "true", "1", "1.0|-|1");
    row("not valid", "float", "230.125", "0", "-|230.125|0");
    row("neither valid nor not", "float", "", "", "-|-|0");
    row("no number", "float", "nan", "1", "-|nan|2");
    row("too large", "double", "1e999", "1", "-|1e999|2");
    row("decimal comma", "float", "12,5", "1", "-|12,5|2");
    row("empty", "float", "", "1", "-||2");
    row("text", "string", "running", "1", "-|running|1");
    row("empty text", "string", "", "1", "-||1");
    row("exact integer", "int64", "9007199254740992", "1", "9.00719925474099e+15|-|1");
    row("integer past 2^53", "int64", "9007199254740993", "1", "9.00719925474099e+15|9007199254740993|1");
    row("greatest of 64 bits", "uint64", "18446744073709551615", "1",
        "1.84467440737096e+19|18446744073709551615|1");
    row("least of 64 bits", "int64", "-9223372036854775808", "1", "-9.22337203685478e+18|-|1");
    row("large measured value", "double", "1e300", "1", "1.0e+300|-|1");
}

void TestRecorder::everyStateIsKept()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, valid);
    QFETCH(QString, kept);
    record(file(path()), {report(0, {reading("U1", value, type, valid)})});
    QCOMPARE(samples(path()).first(), "U1|0|" + kept);
}

void TestRecorder::textsAreKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QString("it's \"so\"; DROP TABLE sample --");
    QTest::newRow("percent and backslash") << QString("100 %1 \\n ? :a $1 @b");
    QTest::newRow("Chinese") << QString::fromUtf8("电压 \xF0\xA0\x80\x80");
    QTest::newRow("64 kB") << QString(65536, QChar('x'));
}

void TestRecorder::textsAreKept()
{
    QFETCH(QString, text);
    record(file(path()), {report(0, {reading(text, text, "string")})});
    QCOMPARE(asked(path(), "SELECT name FROM point"), QStringList{text});
    QCOMPARE(asked(path(), "SELECT text FROM sample"), QStringList{text});
}

void TestRecorder::gapsAreKept_data()
{
    QTest::addColumn<QVector<Readings>>("reports"); // an empty box: the session ends
    QTest::addColumn<QStringList>("kept");
    const auto u = [](qint64 time) { return report(time, {reading("U", "1")}); };
    const Readings end{start + 2500, {}, {}, {}, {}};
    QTest::newRow("no gap") << QVector<Readings>{u(0), u(1000)}
                            << QStringList{"U|0|1.0|-|1", "U|1000|1.0|-|1"};
    QTest::newRow("late") << QVector<Readings>{u(0), u(1000), u(12000)}
                          << QStringList{"U|0|1.0|-|1", "U|1000|1.0|-|1", "U|11000|-|-|3", "U|12000|1.0|-|1"};
    QTest::newRow("session ended") << QVector<Readings>{u(2000), end, u(60000)}
                                   << QStringList{"U|2000|1.0|-|1", "U|2500|-|-|4", "U|60000|1.0|-|1"};
    QTest::newRow("session ended at the last report")
        << QVector<Readings>{u(2500), end, end, u(60000)}
        << QStringList{"U|2500|1.0|-|1", "U|2501|-|-|4", "U|60000|1.0|-|1"};
    QTest::newRow("vanished and back") << QVector<Readings>{u(0), report(1000, {}), report(2000, {}), u(3000)}
                                       << QStringList{"U|0|1.0|-|1", "U|1000|-|-|3", "U|3000|1.0|-|1"};
    QTest::newRow("not valid, then vanished")
        << QVector<Readings>{report(0, {reading("U", "7", "float", "0")}), report(1000, {}), u(2000)}
        << QStringList{"U|0|-|7|0", "U|1000|-|-|3", "U|2000|1.0|-|1"};
    QTest::newRow("no number, then vanished")
        << QVector<Readings>{report(0, {reading("U", "nan")}), report(1000, {}), report(2000, {}), u(3000)}
        << QStringList{"U|0|-|nan|2", "U|1000|-|-|3", "U|3000|1.0|-|1"};
    QTest::newRow("not valid, then late")
        << QVector<Readings>{u(0), report(1000, {reading("U", "7", "float", "0")}), u(12000)}
        << QStringList{"U|0|1.0|-|1", "U|1000|-|7|0", "U|11000|-|-|3", "U|12000|1.0|-|1"};
    QTest::newRow("not valid, then ended")
        << QVector<Readings>{report(2000, {reading("U", "7", "float", "0")}), end, u(60000)}
        << QStringList{"U|2000|-|7|0", "U|2500|-|-|4", "U|60000|1.0|-|1"};
    QTest::newRow("a time that is not later")
        << QVector<Readings>{u(1000), u(1000), u(500)} << QStringList{"U|1000|1.0|-|1"};
}

void TestRecorder::gapsAreKept()
{
    QFETCH(QVector<Readings>, reports);
    QFETCH(QStringList, kept);
    Recorder recorder;
    recorder.setLimits(quick());
    recorder.start(file(path()), {});
    for (const Readings &each : qAsConst(reports)) {
        if (each.box.isEmpty()) {
            recorder.endSession("192.168.1.81", each.time - 100); // another Box
            recorder.endSession("192.168.1.80", each.time);
        } else {
            recorder.add(each);
        }
    }
    QVERIFY(stopAndWait(&recorder));
    QStringList found = samples(path());
    // Each ends with the recording.
    QVERIFY(found.takeLast().endsWith("|-|-|4"));
    QCOMPARE(found, kept);
}

void TestRecorder::onlyTheWantedPointsAreRecorded()
{
    PointId otherBox = id("I");
    otherBox.box = "192.168.1.81";
    const auto status = record(file(path()), {report(0, {reading("U", "1"), reading("I", "2")})},
                               {id("U"), otherBox, id("never")});
    QCOMPARE(asked(path(), "SELECT name FROM point"), QStringList{"U"});
    QCOMPARE(status.samples, qint64(2)); // with its end
}

void TestRecorder::changedTypeIsAPointOfItsOwn()
{
    const auto typed = [](qint64 time, const QString &type) {
        return report(time, {reading("U", "1", type)});
    };
    record(file(path()),
           {typed(0, "int16"), typed(1000, "float"), typed(2000, "int16"), typed(3000, "float")});
    QCOMPARE(asked(path(), "SELECT type, count(*) FROM sample JOIN point ON point = id GROUP BY id"),
             (QStringList{"int16|2", "float|3"}));
    QCOMPARE(samples(path()).mid(0, 4),
             (QStringList{"U|0|1.0|-|1", "U|1000|1.0|-|1", "U|2000|1.0|-|1", "U|3000|1.0|-|1"}));
}

void TestRecorder::lastOfOneNameCounts()
{
    const auto status =
        record(file(path()), {report(0, {reading("U", "1"), reading("I", "5"), reading("U", "2")})});
    QCOMPARE(samples(path()).filter("|1000").size(), 0);
    QCOMPARE(samples(path()).filter(QRegularExpression("\\|0\\|")),
             (QStringList{"I|0|5.0|-|1", "U|0|2.0|-|1"}));
    QCOMPARE(status.samples, qint64(4));
}

void TestRecorder::severalRecordingsInOneFile()
{
    for (const qint64 time : {0, 60000, 120000}) {
        QCOMPARE(record(file(path()), {report(time, {reading("U", "1")})}).error, QString());
    }
    QCOMPARE(asked(path(), "SELECT id, ended IS NULL FROM recording"), (QStringList{"1|0", "2|0", "3|0"}));
    QCOMPARE(asked(path(), "SELECT count(*) FROM point"), QStringList{"1"});
    QCOMPARE(asked(path(), "SELECT count(*) FROM sample WHERE validity = 1"), QStringList{"3"});
}

void TestRecorder::killedRecordingIsNotJoined()
{
    record(file(path()), {report(0, {reading("U", "1")})});
    // As a killed one leaves it.
    asked(path(), "DELETE FROM sample WHERE validity = 4; UPDATE recording SET ended = NULL");
    QCOMPARE(samples(path()), QStringList{"U|0|1.0|-|1"});
    const auto status =
        record(file(path()), {report(5000, {reading("U", "2", "int16")}), report(6000, {reading("U", "3")})});
    QCOMPARE(samples(path()).mid(0, 4),
             (QStringList{"U|0|1.0|-|1", "U|4999|-|-|4", "U|5000|2.0|-|1", "U|6000|3.0|-|1"}));
    QCOMPARE(status.samples, qint64(4));
}

// The clock has been set back since: the old samples are later than the start of both recorders.
void TestRecorder::killedRecordingIsNotJoinedByTwo()
{
    const qint64 later = QDateTime::currentMSecsSinceEpoch() - start + 3600000;
    const auto row = [later](qint64 time, const QString &rest) {
        return QString("U|%1|%2").arg(later + time).arg(rest);
    };
    record(file(path()), {report(later, {reading("U", "1")})});
    asked(path(), "DELETE FROM sample WHERE validity = 4; UPDATE recording SET ended = NULL");
    Recorder one;
    Recorder other;
    for (Recorder *const recorder : {&one, &other}) {
        recorder->setLimits(quick());
        recorder->start(file(path()), {});
    }
    for (Recorder *const recorder : {&one, &other}) {
        recorder->add(report(later - 1000, {reading("U", "7")})); // would be put among the old ones
        recorder->add(report(later + 5000, {reading("U", "2")}));
    }
    QVERIFY(stopAndWait(&one));
    other.add(report(later + 6000, {reading("U", "3")}));
    QVERIFY(stopAndWait(&other));
    QCOMPARE(samples(path()),
             (QStringList{row(0, "1.0|-|1"), row(4999, "-|-|4"), row(5000, "2.0|-|1"), row(6000, "3.0|-|1"),
                          row(6001, "-|-|4")}));
}

void TestRecorder::twoRecordersInOneFile()
{
    Recorder one;
    Recorder other;
    for (Recorder *const recorder : {&one, &other}) {
        recorder->setLimits(quick());
        recorder->start(file(path()), {});
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch() - start;
    QStringList expected;
    for (int time = 0; time < 300; ++time) {
        const Readings both = report(now + time * 10, {reading("U", QString::number(time))});
        one.add(both);
        other.add(both);
        expected.append(QString("U|%1|%2.0|-|1").arg(now + time * 10).arg(time));
        if (time % 50 == 0) {
            QTest::qWait(1);
        }
    }
    QVERIFY(stopAndWait(&one));
    QVERIFY(stopAndWait(&other));
    QCOMPARE(one.status().error, QString());
    QCOMPARE(other.status().error, QString());
    QCOMPARE(samples(path()).filter(QRegularExpression("1$")), expected);
    QCOMPARE(asked(path(), "SELECT count(*) FROM point"), QStringList{"1"});
    QCOMPARE(asked(path(), "SELECT count(*), count(ended) FROM recording"), QStringList{"2|2"});
}

// One that begins or ends later breaks no curve of the other.
void TestRecorder::recorderBesideAnother()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch() - start + 10000;
    const auto at = [now](qint64 time) { return report(now + time, {reading("U", "1"), reading("I", "1")}); };
    Recorder one;
    one.setLimits(quick());
    one.start(file(path()), {});
    one.add(at(0));
    QTRY_COMPARE(one.status().samples, qint64(2));
    record(file(path()), {at(1000), at(2000)}, {id("U")});
    one.add(at(1000));
    one.add(at(2000));
    one.add(at(3000));
    QVERIFY(stopAndWait(&one));
    QCOMPARE(asked(path(),
                   QString("SELECT name, time - %1, validity FROM sample JOIN point ON id = point "
                           "ORDER BY name, time")
                       .arg(start + now)),
             (QStringList{"I|0|1", "I|1000|1", "I|2000|1", "I|3000|1", "I|3001|4", "U|0|1", "U|1000|1",
                          "U|2000|1", "U|3000|1", "U|3001|4"}));
}

// No report is taken while the file is locked, beyond what the queue holds.
void TestRecorder::fullQueueDropsAndTells()
{
    record(file(path()), {});
    Lock lock(path());
    QVERIFY(lock.isHeld());

    Recorder recorder;
    Recorder::Limits limits = quick();
    limits.queueBytes = 4000;
    recorder.setLimits(limits);
    recorder.start(file(path()), {id("U")});
    for (int time = 0; time < 100; ++time) {
        recorder.add(report(time * 1000, {reading("U", "1"), reading("never", "1")}));
    }
    const qint64 dropped = recorder.status().dropped;
    QVERIFY2(dropped > 70 && dropped < 100, qPrintable(QString::number(dropped)));

    QVERIFY(lock.release());
    QTRY_COMPARE(recorder.status().samples, 100 - dropped);
    recorder.add(report(200000, {reading("U", "2")}));
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(recorder.status().dropped, dropped);
    QCOMPARE(asked(path(), "SELECT dropped FROM recording WHERE id = 2"),
             QStringList{QString::number(dropped)});
    QStringList after = samples(path()).mid(int(100 - dropped));
    after.removeLast();
    QCOMPARE(after, (QStringList{QString("U|%1|-|-|5").arg((100 - dropped) * 1000), "U|200000|2.0|-|1"}));
}

void TestRecorder::largeReportIsTakenAlone()
{
    RecordingQueue queue({}, 1000);
    const Readings large = report(0, {reading("T", QString(65536, QChar('x')), "string")});
    queue.add(large);
    QCOMPARE(queue.dropped(), qint64(0));
    queue.add(large);
    QCOMPARE(queue.dropped(), qint64(1));
    QCOMPARE(queue.take(100).size(), 1);
    queue.release();
    queue.add(large);
    QCOMPARE(queue.dropped(), qint64(1));
}

// Those of others take no room, and no time to wait for.
void TestRecorder::queueKeepsTheWantedPoints()
{
    RecordingQueue queue({id("U")}, 3000);
    QVector<Reading> rows(100, reading("other", "1"));
    rows.append(reading("U", "1"));
    Readings other = report(0, rows);
    other.standard = "other";
    for (int time = 0; time < 5; ++time) {
        queue.add(report(time * 1000, rows));
        queue.add(other);
    }
    QCOMPARE(queue.dropped(), qint64(0));
    const QVector<RecordingQueue::Entry> entries = queue.take(1000);
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries.first().readings.rows.size(), 1);
    QCOMPARE(entries.first().readings.rows.first().name, QString("U"));
}

// Reports that come from one page share their texts.
void TestRecorder::queueCountsTextsOnce()
{
    const QString name(1000, QChar('n'));
    RecordingQueue queue({}, 10000);
    for (int time = 0; time < 20; ++time) {
        queue.add(report(time * 1000, {reading(name, "1")}));
    }
    QCOMPARE(queue.dropped(), qint64(0));
    for (int time = 20; time < 40; ++time) {
        queue.add(report(time * 1000, {reading(QString(1000, QChar('m')), "1")}));
    }
    QVERIFY(queue.dropped() > 15);
}

// What the first and the second report of these points take, in ms.
QPair<qint64, qint64> TestRecorder::timesOfTwo(const QString &path, const QVector<Reading> &rows)
{
    Recorder recorder;
    recorder.setLimits(quick());
    recorder.start(file(path), {});
    const auto take = [&recorder](const Readings &reported, int samples) {
        QElapsedTimer taken;
        taken.start();
        recorder.add(reported);
        const auto isWritten = [&] { return recorder.status().samples >= samples; };
        return QTest::qWaitFor(isWritten, 20000) ? taken.elapsed() : -1;
    };
    take(report(0, {reading("U", "1")}), 1); // the tables are there
    const qint64 first = take(report(1000, rows), 1 + rows.size());
    return {first, take(report(2000, rows), 1 + 2 * rows.size())};
}

// The first report of many points is not much more work than the next ones. A busy computer has a few tries.
void TestRecorder::manyNewPoints()
{
    QVector<Reading> rows;
    for (int point = 0; point < 10000; ++point) {
        rows.append(reading(QString("Point number %1 of the plant").arg(point), "1.5"));
    }
    QPair<qint64, qint64> times;
    bool isGood = false;
    for (int round = 0; round < 5 && !isGood; ++round) {
        const QString its = path() + QString::number(round);
        times = timesOfTwo(its, rows);
        isGood = times.first > 0 && times.second > 0 && times.first < 16 * times.second + 100;
        QCOMPARE(asked(its, "SELECT count(*), count(DISTINCT name) FROM point"), QStringList{"10001|10001"});
    }
    QVERIFY2(isGood, qPrintable(QString("%1 ms, then %2 ms").arg(times.first).arg(times.second)));
}

void TestRecorder::statusTellsWhatIsWritten()
{
    Recorder recorder;
    recorder.setLimits(quick());
    QCOMPARE(recorder.status().state, Recorder::State::Idle);
    QSignalSpy changed(&recorder, &Recorder::statusChanged);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    recorder.start(file(path()), {});
    QCOMPARE(recorder.status().state, Recorder::State::Recording);
    QVERIFY(recorder.status().since >= before);
    recorder.add(report(0, {reading("U", "1"), reading("I", "1")}));
    QTRY_COMPARE(recorder.status().samples, qint64(2));
    QTRY_VERIFY(!changed.isEmpty());
    QTRY_COMPARE(recorder.status().bytes, QFileInfo(path()).size());
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(recorder.status().state, Recorder::State::Stopped);
    QCOMPARE(recorder.status().samples, qint64(4));
    QCOMPARE(recorder.target().text(), path());
    recorder.add(report(1000, {reading("U", "1")})); // nothing any more
    QCOMPARE(recorder.status().samples, qint64(4));
}

void TestRecorder::stoppedWithoutAReport()
{
    QCOMPARE(record(file(path()), {}).error, QString());
    QCOMPARE(asked(path(), "SELECT count(ended) FROM recording"), QStringList{"1"});
}

// Others see what came a moment ago while the recording goes on.
void TestRecorder::writesInTransactions()
{
    Recorder recorder;
    Recorder::Limits limits;
    limits.interval = 100;
    recorder.setLimits(limits);
    recorder.start(file(path()), {});
    QElapsedTimer passed;
    passed.start();
    for (int time = 0; time < 3; ++time) {
        recorder.add(report(time * 1000, {reading("U", "1")}));
        QTRY_COMPARE(asked(path(), "SELECT count(*) FROM sample"), QStringList{QString::number(time + 1)});
    }
    QVERIFY2(passed.elapsed() < 5000, qPrintable(QString::number(passed.elapsed())));
    QVERIFY(stopAndWait(&recorder));
}

QTEST_GUILESS_MAIN(TestRecorder)
#include "tst_recorder.moc"
