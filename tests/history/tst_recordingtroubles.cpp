#include "files.h"
#include "history/recordingreader.h"
#include "recordings.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace Recordings;

namespace {

// Records a little into the file and tells how that went: what the child process does.
int recordOnce(const QString &path)
{
    QVector<Readings> reports;
    for (int time = 0; time < 3000; ++time) {
        reports.append(report(time * 1000, {reading("U", QString(100, QChar('x')), "string")}));
    }
    std::puts(qPrintable(record(file(path), reports).error));
    return 0;
}

// The recorder goes while something is queued.
int recordAndEnd(const QString &path)
{
    Recorder recorder;
    recorder.start(file(path), {});
    recorder.add(report(0, {reading("U", "1")}));
    return 0;
}

// As a user without rights.
int recordAsNobody(const QString &path)
{
    return geteuid() != 0 || setuid(65534) == 0 ? recordOnce(path) : 1;
}

// Where a file can't grow beyond a size.
int recordLimited(const QString &path)
{
    const rlimit size{100000, 100000};
    std::signal(SIGXFSZ, SIG_IGN);
    return setrlimit(RLIMIT_FSIZE, &size) == 0 ? recordOnce(path) : 1;
}

QString answerOf(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.start(program, arguments);
    return child.waitForFinished() ? QString::fromUtf8(child.readAllStandardOutput()).trimmed() : "no end";
}

QString withLost(const QString &words, int samples)
{
    return words + QString(" Samples that were not written: %1.").arg(samples);
}

// How many depends on when the failure came.
QString withoutLost(QString words)
{
    static const QRegularExpression lost(" Samples that were not written: [1-9]\\d*\\.$");
    return words.contains(lost) ? words.remove(lost) : "none are lost: " + words;
}

} // namespace

// What is told of databases that can't be written or read, and what becomes of the samples.
class TestRecordingTroubles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void strangeFilesAreRefused_data();
    void strangeFilesAreRefused();
    void cutFileIsTold_data();
    void cutFileIsTold();
    void damagedInsideIsTold();
    void emptyFileIsRecordedInto();
    void lockedFileIsTriedAgain();
    void removedFileIsMadeAnew();
    void otherFileInItsPlaceIsNotJoined();
    void clockSetBackIsTold();
    void lostAtTheStopIsTold();
    void silentServerIsTold();
    void removedFolderIsTold();
    void fullDiskIsTold();
    void failedWriteIsTold();
    void noPermissionIsTold_data();
    void noPermissionIsTold();
    void leftOverJournalIsRolledBack();
    void unreachableServerIsTold();
    void endOfTheProgramWritesWhatIsQueued();

private:
    QString path() const { return m_folder->filePath("plant.sqlite"); }
    static QString errorOfReader(const RecordingTarget &target);

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestRecordingTroubles::initTestCase()
{
    registerAnswers();
}

void TestRecordingTroubles::init()
{
    m_folder = std::make_unique<QTemporaryDir>(folderTemplate());
    QVERIFY(QFile::setPermissions(m_folder->path(), QFile::Permissions(0x7777)));
}

QString TestRecordingTroubles::errorOfReader(const RecordingTarget &target)
{
    RecordingReader reader;
    QSignalSpy opened(&reader, &RecordingReader::opened);
    QSignalSpy failed(&reader, &RecordingReader::failed);
    reader.open(target);
    if (!QTest::qWaitFor([&] { return !opened.isEmpty() || !failed.isEmpty(); }, 10000)) {
        return "nothing is told";
    }
    return failed.value(0).value(0).toString();
}

void TestRecordingTroubles::strangeFilesAreRefused_data()
{
    QTest::addColumn<QString>("sql"); // on a recording; empty: the bytes
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written"); // empty: it is
    const auto row = [](const char *name, const QString &sql, const QByteArray &bytes, const QString &read,
                        const QString &written) { QTest::newRow(name) << sql << bytes << read << written; };
    const QString none = "%1 is no recording.";
    row("text", "", "time;U1;U2\n0;1;2\n", none, none);
    row("long text", "", QByteArray(5000, 'x'), none, none);
    row("empty", "", "", none, "");
    row("another program's", "PRAGMA application_id = 0", "", none, none);
    row("newer", "UPDATE recording_info SET value = '2' WHERE key = 'schema'", "",
        "%1 is a recording of a newer version of this program.",
        "%1 is a recording of a newer version of this program.");
    row("of no version", "UPDATE recording_info SET value = 'x' WHERE key = 'schema'", "", none, none);
    row("without its tables", "DROP TABLE sample", "", "%1 can't be read or written. (no such table: sample)",
        "%1 can't be read or written. (no such table: sample)");
}

void TestRecordingTroubles::strangeFilesAreRefused()
{
    QFETCH(QString, sql);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, read);
    QFETCH(QString, written);
    if (sql.isEmpty()) {
        Files::put(path(), bytes);
    } else {
        record(file(path()), {report(0, {reading("U", "1")})});
        asked(path(), sql);
    }
    const QByteArray before = Files::contents(path());
    const auto in = [this](const QString &words) { return words.isEmpty() ? words : words.arg(path()); };
    QCOMPARE(errorOfReader(file(path())), in(read));
    const QString error = record(file(path()), {report(1000, {reading("U", "1")})}).error;
    QCOMPARE(error, written.isEmpty() ? QString() : withLost(in(written), 1));
    if (!written.isEmpty()) {
        QCOMPARE(Files::contents(path()), before);
    }
}

void TestRecordingTroubles::cutFileIsTold_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("words");
    QTest::newRow("half") << 50 << "%1 is damaged or cut off.";
    QTest::newRow("nearly whole") << 99 << "%1 is damaged or cut off.";
    QTest::newRow("a few bytes") << 1 << "%1 is damaged or cut off.";
}

void TestRecordingTroubles::cutFileIsTold()
{
    QFETCH(int, percent);
    QFETCH(QString, words);
    QVector<Reading> rows;
    for (int point = 0; point < 500; ++point) {
        rows.append(reading(QString("U%1").arg(point), "1"));
    }
    record(file(path()), {report(0, rows)});
    QFile whole(path());
    QVERIFY(whole.resize(whole.size() * percent / 100));
    QCOMPARE(errorOfReader(file(path())), words.arg(path()));
    QCOMPARE(record(file(path()), {report(1000, rows)}).error, withLost(words.arg(path()), 500));
}

void TestRecordingTroubles::damagedInsideIsTold()
{
    QVector<Readings> reports;
    for (int time = 0; time < 5000; ++time) {
        reports.append(report(time * 1000, {reading("U", QString::number(time))}));
    }
    record(file(path()), reports);
    QFile damaged(path());
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    for (qint64 page = 10; page < 20; ++page) {
        damaged.seek(page * 4096);
        damaged.write(QByteArray(4096, char(0xee)));
    }
    damaged.close();
    RecordingReader reader;
    QSignalSpy failed(&reader, &RecordingReader::failed);
    QSignalSpy thinned(&reader, &RecordingReader::thinned);
    reader.open(file(path()));
    reader.request(this, {{id("U")}, {start, start + 5000000}, 100});
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), path() + " is damaged or cut off.");
    QVERIFY(thinned.isEmpty());
}

void TestRecordingTroubles::emptyFileIsRecordedInto()
{
    Files::put(path(), "");
    QCOMPARE(record(file(path()), {report(0, {reading("U", "1")})}).error, QString());
    QCOMPARE(samples(path()).first(), QString("U|0|1.0|-|1"));
}

void TestRecordingTroubles::lockedFileIsTriedAgain()
{
    record(file(path()), {});
    Lock lock(path());
    QVERIFY(lock.isHeld());
    Recorder recorder;
    recorder.setLimits(quick());
    recorder.start(file(path()), {});
    recorder.add(report(0, {reading("U", "1")}));
    QTRY_COMPARE(recorder.status().state, Recorder::State::Troubled);
    QCOMPARE(recorder.status().error, path() + " is locked by another program.");
    recorder.add(report(1000, {reading("U", "2")}));
    QVERIFY(lock.release());
    QTRY_COMPARE(recorder.status().state, Recorder::State::Recording);
    QTRY_COMPARE(recorder.status().samples, qint64(2));
    QCOMPARE(recorder.status().error, QString());
    QCOMPARE(samples(path()), (QStringList{"U|0|1.0|-|1", "U|1000|2.0|-|1"}));
    QVERIFY(stopAndWait(&recorder));
}

void TestRecordingTroubles::removedFileIsMadeAnew()
{
    Recorder recorder;
    Recorder::Limits limits = quick();
    limits.retry = 300;
    recorder.setLimits(limits);
    recorder.start(file(path()), {});
    recorder.add(report(0, {reading("U", "1")}));
    QTRY_COMPARE(recorder.status().samples, qint64(1));
    QVERIFY(QFile::remove(path()));
    QTRY_COMPARE(recorder.status().error, path() + " has been removed or renamed.");
    recorder.add(report(1000, {reading("U", "2")}));
    QTRY_COMPARE(recorder.status().samples, qint64(2));
    QCOMPARE(recorder.status().state, Recorder::State::Recording);
    QCOMPARE(samples(path()), QStringList{"U|1000|2.0|-|1"});

    // One that another file has taken the place of.
    Files::put(path() + ".new", "");
    QVERIFY(QFile::remove(path()) && QFile::rename(path() + ".new", path()));
    recorder.add(report(2000, {reading("U", "3")}));
    QTRY_COMPARE(recorder.status().samples, qint64(3));
    QCOMPARE(samples(path()), QStringList{"U|2000|3.0|-|1"});
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(asked(path(), "SELECT count(ended) FROM recording"), QStringList{"1"});
}

// It has older samples of the point, whose recording was killed.
void TestRecordingTroubles::otherFileInItsPlaceIsNotJoined()
{
    const QString other = m_folder->filePath("other.sqlite");
    record(file(other), {report(0, {reading("U", "1")})});
    asked(other, "DELETE FROM sample WHERE validity = 4");
    Recorder recorder;
    QVERIFY(begin(&recorder, file(path()), report(10000, {reading("U", "7")})));
    QVERIFY(QFile::remove(path()) && QFile::rename(other, path()));
    recorder.add(report(20000, {reading("U", "8")}));
    QTRY_COMPARE(recorder.status().samples, qint64(3));
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(samples(path()).mid(0, 3), (QStringList{"U|0|1.0|-|1", "U|19999|-|-|4", "U|20000|8.0|-|1"}));
}

// The samples of a recording that was killed are later than the first new ones.
void TestRecordingTroubles::clockSetBackIsTold()
{
    record(file(path()), {report(1000, {reading("U", "1")}), report(5000, {reading("U", "2")})});
    asked(path(), "DELETE FROM sample WHERE validity = 4");
    Recorder recorder;
    recorder.setLimits(quick());
    recorder.start(file(path()), {});
    for (const qint64 time : {500, 2000, 5001}) {
        recorder.add(report(time, {reading("U", "1000"), reading("I", "1")}));
    }
    QTRY_COMPARE(recorder.status().state, Recorder::State::Troubled);
    QCOMPARE(recorder.status().error,
             path() + " already has later samples of the same points: no others are put among them.");
    QCOMPARE(recorder.status().dropped, qint64(3));
    recorder.add(report(6000, {reading("U", "1000")}));
    QTRY_COMPARE(recorder.status().state, Recorder::State::Recording);
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(samples(path()).filter(QRegularExpression("^U.*[^4]$")),
             (QStringList{"U|1000|1.0|-|1", "U|5000|2.0|-|1", "U|6000|1000.0|-|1"}));
    QVERIFY(samples(path()).contains("U|5999|-|-|4"));
    QCOMPARE(samples(path()).filter(QRegularExpression("^I.*1$")).size(), 3);
    QCOMPARE(asked(path(), "SELECT dropped FROM recording WHERE id = 2"), QStringList{"3"});
}

void TestRecordingTroubles::lostAtTheStopIsTold()
{
    record(file(path()), {});
    Lock lock(path());
    QVERIFY(lock.isHeld());
    const QString words = withLost(path() + " is locked by another program.", 19);
    QVector<Readings> reports;
    for (int time = 0; time < 19; ++time) {
        reports.append(report(time * 1000, {reading("U", "1"), reading("never", "1")}));
    }
    QTest::ignoreMessage(QtWarningMsg, qPrintable(words));
    const Recorder::Status status = record(file(path()), reports, {id("U")});
    QCOMPARE(status.state, Recorder::State::Stopped);
    QCOMPARE(status.error, words);
    QCOMPARE(status.dropped, qint64(19));
    QVERIFY(lock.release());
}

// It takes the connection, and says nothing.
void TestRecordingTroubles::silentServerIsTold()
{
    if (!RecordingTarget::available().contains(RecordingTarget::Kind::Server)) {
        QSKIP("Qt's driver for PostgreSQL is not installed.");
    }
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress("127.0.0.1")));
    QString error;
    const auto target = RecordingTarget::fromText(
        QString("postgresql://127.0.0.1:%1/plant?sslmode=disable").arg(silent.serverPort()), &error);
    QElapsedTimer taken;
    {
        Recorder recorder;
        Recorder::Limits limits = quick();
        limits.answer = 100;
        recorder.setLimits(limits);
        recorder.start(target, {});
        RecordingReader reader;
        reader.open(target);
        QTRY_COMPARE(recorder.status().error, target.text() + " does not answer.");
        QCOMPARE(recorder.status().state, Recorder::State::Troubled);
        taken.start();
    }
    QVERIFY2(taken.elapsed() < 1200, qPrintable(QString::number(taken.elapsed())));
}

void TestRecordingTroubles::removedFolderIsTold()
{
    const QString folder = m_folder->filePath("night");
    QVERIFY(QDir().mkdir(folder));
    Recorder recorder;
    QVERIFY(begin(&recorder, file(folder + "/a.sqlite"), report(0, {reading("U", "1")})));
    QVERIFY(QDir(folder).removeRecursively());
    recorder.add(report(1000, {reading("U", "2")}));
    QTRY_COMPARE(recorder.status().error, folder + "/a.sqlite can't be opened: there is no such folder.");
    QVERIFY(QDir().mkdir(folder));
    QTRY_COMPARE(recorder.status().samples, qint64(2));
    QCOMPARE(samples(folder + "/a.sqlite"), QStringList{"U|1000|2.0|-|1"});
    QVERIFY(stopAndWait(&recorder));
    QCOMPARE(errorOfReader(file(folder + "/none.sqlite")), folder + "/none.sqlite does not exist.");
}

void TestRecordingTroubles::fullDiskIsTold()
{
    const QString small = m_folder->filePath("small");
    QVERIFY(QDir().mkdir(small));
    // Seen by the child alone.
    const QString mount = QString("mount -t tmpfs -o size=200k none '%1'").arg(small);
    const QStringList apart{"--user", "--map-root-user", "--mount", "sh", "-c"};
    if (answerOf("unshare", apart + QStringList{mount + " && echo mounted"}) != "mounted") {
        QSKIP("No file system can be mounted here.");
    }
    const QString child =
        QString(" && '%1' --record '%2/a.sqlite'").arg(QCoreApplication::applicationFilePath(), small);
    QCOMPARE(withoutLost(answerOf("unshare", apart + QStringList{mount + child})),
             small + "/a.sqlite can't be written: the disk is full.");
}

void TestRecordingTroubles::failedWriteIsTold()
{
    QCOMPARE(withoutLost(answerOf(QCoreApplication::applicationFilePath(), {"--limited", path()})),
             path() + " can't be read or written. (disk I/O error)");
    QCOMPARE(asked(path(), "PRAGMA integrity_check"), QStringList{"ok"});
}

void TestRecordingTroubles::noPermissionIsTold_data()
{
    QTest::addColumn<int>("ofFile");
    QTest::addColumn<int>("ofFolder");
    QTest::addColumn<QString>("words");
    QTest::newRow("file") << 0x444 << 0x777 << "%1 can't be written: no permission.";
    QTest::newRow("hidden file") << 0x000 << 0x777 << "%1 can't be written: no permission.";
    QTest::newRow("folder") << 0x666 << 0x555 << "%1 can't be written: no permission for its folder.";
}

void TestRecordingTroubles::noPermissionIsTold()
{
    QFETCH(int, ofFile);
    QFETCH(int, ofFolder);
    QFETCH(QString, words);
    record(file(path()), {});
    // Qt gives the owner's rights twice.
    const auto set = [](const QString &what, int rights) {
        return QFile::setPermissions(what, QFile::Permissions(rights | (rights & 0xf00) << 4));
    };
    QVERIFY(set(path(), ofFile) && set(m_folder->path(), ofFolder));
    const QString error = answerOf(QCoreApplication::applicationFilePath(), {"--as-nobody", path()});
    QVERIFY(set(m_folder->path(), 0x777));
    QCOMPARE(error, withLost(words.arg(path()), 3000));
}

// A program was killed amid a transaction: the reader rolls it back, and reads what was there before.
void TestRecordingTroubles::leftOverJournalIsRolledBack()
{
    record(file(path()), {report(0, {reading("U", "1")})});
    QProcess killed;
    killed.start("sqlite3", {path()});
    killed.write("PRAGMA cache_size = 1; PRAGMA cache_spill = 1; BEGIN; UPDATE recording SET program = 'x';\n"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                 "INSERT INTO sample SELECT 1, i, i, NULL, 1 FROM n; SELECT 'written';\n");
    QVERIFY(killed.waitForReadyRead());
    killed.kill();
    QVERIFY(killed.waitForFinished());
    QVERIFY(QFile::exists(path() + "-journal"));

    RecordingReader reader;
    QSignalSpy opened(&reader, &RecordingReader::opened);
    reader.open(file(path()));
    QVERIFY(opened.wait());
    QCOMPARE(reader.extent(id("U")).from, start);
}

void TestRecordingTroubles::unreachableServerIsTold()
{
    if (!RecordingTarget::available().contains(RecordingTarget::Kind::Server)) {
        QSKIP("Qt's driver for PostgreSQL is not installed.");
    }
    QString error;
    const auto target = RecordingTarget::fromText("postgresql://anna:secret@127.0.0.1:1/plant", &error);
    for (const QString &told : {errorOfReader(target), record(target, {}).error}) {
        QVERIFY2(told.startsWith("postgresql://anna@127.0.0.1:1/plant can't be reached. ("),
                 qPrintable(told));
        QVERIFY2(!told.contains("secret"), qPrintable(told));
    }
}

void TestRecordingTroubles::endOfTheProgramWritesWhatIsQueued()
{
    QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--end", path()}), 0);
    QCOMPARE(samples(path()).first(), QString("U|0|1.0|-|1"));
    QCOMPARE(asked(path(), "SELECT count(ended) FROM recording"), QStringList{"1"});
}

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "--record") {
        return recordOnce(arguments.value(2));
    }
    if (arguments.value(1) == "--as-nobody") {
        return recordAsNobody(arguments.value(2));
    }
    if (arguments.value(1) == "--limited") {
        return recordLimited(arguments.value(2));
    }
    if (arguments.value(1) == "--end") {
        return recordAndEnd(arguments.value(2));
    }
    TestRecordingTroubles test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recordingtroubles.moc"
