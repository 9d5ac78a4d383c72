#include "trends/recordingdialog.h"

#include "files.h"
#include "messages.h"
#include "modaldialogs.h"
#include "run.h"
#include "trends/pointpicker.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using Purpose = RecordingDialog::Purpose;
using Kind = RecordingTarget::Kind;

// Where to record, what to open, and which points of it to show.
class TestRecordingDialog : public QObject
{
    Q_OBJECT
private slots:
    void asksForWhatDriversThereAre();
    void offersAFileInTheProgramsOwnFolder();
    void checksTheFile_data();
    void checksTheFile();
    void checksTheServer_data();
    void checksTheServer();
    void remembersTheServerWithoutItsPassword();
    void browsesForAFileThatMayBeThere_data();
    void browsesForAFileThatMayBeThere();
    void mayDieBelowItsMessage();
    void firstPointsAreChosen_data();
    void firstPointsAreChosen();

private:
    template <class Widget> Widget *find(const char *name) const
    {
        return m_dialog->findChild<Widget *>(QLatin1String(name));
    }
    void open(Purpose purpose = Purpose::Record)
    {
        m_dialog = std::make_unique<RecordingDialog>(purpose, "Meter 1", "Meter 1", nullptr);
        m_dialog->show();
    }
    void choose(Kind kind) const
    {
        find<QComboBox>("kind")->setCurrentIndex(find<QComboBox>("kind")->findData(int(kind)));
    }
    // What "OK" tells; empty if it closes the dialog.
    QString told() const;

    std::unique_ptr<RecordingDialog> m_dialog;
};

QString TestRecordingDialog::told() const
{
    Messages messages;
    messages.allowOthers();
    find<QPushButton>("okButton")->click();
    return messages.told().join('\n');
}

void TestRecordingDialog::asksForWhatDriversThereAre()
{
    open();
    const auto *kind = find<QComboBox>("kind");
    const QVector<Kind> available = RecordingTarget::available();
    QCOMPARE(kind->count(), available.size());
    QCOMPARE(kind->isVisible(), available.size() > 1);
    for (const Kind shown : available) {
        choose(shown);
        QCOMPARE(find<QLineEdit>("file")->isVisible(), shown == Kind::File);
        QCOMPARE(find<QLineEdit>("server")->isVisible(), shown == Kind::Server);
        QCOMPARE(find<QLineEdit>("password")->isVisible(), shown == Kind::Server);
    }
}

void TestRecordingDialog::offersAFileInTheProgramsOwnFolder()
{
    open();
    QCOMPARE(find<QLineEdit>("file")->text(), QDir::current().filePath("Meter 1.sqlite"));
    QCOMPARE(told(), QString());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QString error;
    QCOMPARE(m_dialog->target(&error).file, QDir::current().filePath("Meter 1.sqlite"));
    QVERIFY(!QFileInfo::exists("Meter 1.sqlite")); // nothing is made before it starts
}

void TestRecordingDialog::checksTheFile_data()
{
    QTest::addColumn<int>("purpose");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told"); // none if it will do
    const QString here = QDir::currentPath();
    const QByteArray magic("SQLite format 3", 16);
    Files::put("plant.json", "{}");
    Files::put("full.sqlite", magic + QByteArray(4080, '\0'));
    Files::put("empty.sqlite", QByteArray());
    QDir().mkpath("folder");
    const auto row = [](const char *name, Purpose purpose, const QString &file, const QString &told) {
        QTest::newRow(name) << int(purpose) << file << told;
    };
    row("new", Purpose::Record, "new.sqlite", QString());
    row("new, of any name", Purpose::Record, "new", QString());
    row("there already", Purpose::Record, "full.sqlite", QString());
    row("empty file", Purpose::Record, "empty.sqlite", QString());
    row("another's file", Purpose::Record, "plant.json",
        QString("Record|The file %1/plant.json is no recording.").arg(here));
    row("no name", Purpose::Record, " ", "Record|The name of the file is missing.");
    row("no folder", Purpose::Record, "nowhere/new.sqlite",
        QString("Record|There is no folder %1/nowhere.").arg(here));
    row("a folder", Purpose::Record, "folder", QString("Record|%1/folder is a folder.").arg(here));
    row("open", Purpose::Open, "full.sqlite", QString());
    row("open what is not there", Purpose::Open, "new.sqlite",
        QString("Open Recording|There is no file %1/new.sqlite.").arg(here));
    row("open another's file", Purpose::Open, "plant.json",
        QString("Open Recording|The file %1/plant.json is no recording.").arg(here));
}

void TestRecordingDialog::checksTheFile()
{
    QFETCH(int, purpose);
    QFETCH(QString, file);
    open(Purpose(purpose));
    find<QLineEdit>("file")->setText(file);
    QTEST(told(), "told");
    QString error;
    const RecordingTarget target = m_dialog->target(&error);
    QCOMPARE(target.kind == Kind::None, m_dialog->isVisible());
    if (target.kind != Kind::None) {
        QCOMPARE(target.file, QDir::current().filePath(file));
    }
}

void TestRecordingDialog::checksTheServer_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isTaken");
    QTest::newRow("whole") << "postgresql://marlin@db.plant:5433/values" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a file") << "values.sqlite" << false;
}

void TestRecordingDialog::checksTheServer()
{
    QFETCH(QString, address);
    QFETCH(bool, isTaken);
    if (!RecordingTarget::available().contains(Kind::Server)) {
        QSKIP("without the driver for PostgreSQL");
    }
    open();
    choose(Kind::Server);
    find<QLineEdit>("server")->setText(address);
    find<QLineEdit>("password")->setText("a b%/:@");
    QCOMPARE(told().isEmpty(), isTaken);
    QCOMPARE(m_dialog->isVisible(), !isTaken);
    if (isTaken) {
        QString error;
        const RecordingTarget target = m_dialog->target(&error);
        QCOMPARE(target.server.password(QUrl::FullyDecoded), "a b%/:@");
        QCOMPARE(target.server.host(), "db.plant");
    }
}

void TestRecordingDialog::remembersTheServerWithoutItsPassword()
{
    if (!RecordingTarget::available().contains(Kind::Server)) {
        QSKIP("without the driver for PostgreSQL");
    }
    open();
    choose(Kind::Server);
    find<QLineEdit>("server")->setText("postgresql://marlin:secret@db.plant/values");
    QCOMPARE(told(), QString());
    open();
    const QString shown = find<QLineEdit>("server")->text();
    QVERIFY2(shown.contains("marlin@db.plant"), qPrintable(shown));
    QVERIFY2(!shown.contains("secret"), qPrintable(shown));
    QCOMPARE(find<QLineEdit>("password")->text(), QString());
    QCOMPARE(find<QLineEdit>("password")->echoMode(), QLineEdit::Password);
}

void TestRecordingDialog::browsesForAFileThatMayBeThere_data()
{
    QTest::addColumn<int>("purpose");
    QTest::newRow("record") << int(Purpose::Record);
    QTest::newRow("open") << int(Purpose::Open);
}

void TestRecordingDialog::browsesForAFileThatMayBeThere()
{
    QFETCH(int, purpose);
    const QString path = Files::put("there.sqlite", QByteArray());
    open(Purpose(purpose));
    ModalDialogs dialogs;
    dialogs.expect([&path](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QCOMPARE(dialog->directory().path(), QDir::currentPath());
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    find<QPushButton>("browseButton")->click(); // and no question whether to replace it
    QCOMPARE(find<QLineEdit>("file")->text(), path);
}

void TestRecordingDialog::mayDieBelowItsMessage()
{
    auto parent = std::make_unique<QWidget>();
    ModalDialogs dialogs;
    dialogs.expect([&parent](QWidget *) { parent.reset(); });
    QVERIFY(RecordingDialog::ask(Purpose::Open, QString(), QString(), parent.get()).kind == Kind::None);
}

static QVector<Point> manyPoints(int count)
{
    QVector<Point> points;
    for (int i = 0; i < count; ++i) {
        points.append({{"127.0.0.2", "Riverside", "Meter 1", QString("Point %1").arg(i)}, "40001", "float"});
    }
    return points;
}

void TestRecordingDialog::firstPointsAreChosen_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("last"); // of those that are chosen
    QTest::newRow("fewer") << 3 << "Point 2";
    QTest::newRow("just as many") << 16 << "Point 15";
    QTest::newRow("more") << 100000 << "Point 15";
}

void TestRecordingDialog::firstPointsAreChosen()
{
    QFETCH(int, points);
    PointPicker picker(manyPoints(points), nullptr);
    picker.chooseFirst(16);
    QCOMPARE(picker.chosen().first().id.name, "Point 0");
    QTEST(picker.chosen().last().id.name, "last");
}

QTEST_MAIN(TestRecordingDialog)
#include "tst_recordingdialog.moc"
