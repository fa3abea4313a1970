#include "filedialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

// Qt's file dialog writes its own settings ("QtProject") whenever a dialog
// object goes; the program's dialog must leave none behind and still start
// where it is told. The test's configuration folder is a temporary one (set
// in main, before anything reads it), never the user's.
namespace {

QString configFolder;

QString qtProjectFile()
{
    return QDir(configFolder).filePath(QStringLiteral("QtProject.conf"));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_WIN
bool qtProjectKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QtProject", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}
#endif

// Closes the dialog as soon as it is up, noting the folder it shows.
class DialogCloser {
public:
    DialogCloser()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shownFolder = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        timer_.start();
    }
    QString shownFolder;

private:
    QTimer timer_;
};

} // namespace

class tst_FileDialog : public QObject {
    Q_OBJECT
private slots:
    void qtsOwnDialogWritesItsSettings();
    void leavesNoSettingsBehind_data();
    void leavesNoSettingsBehind();
    void leavesLinksAlone_data();
    void leavesLinksAlone();
};

// Without the program's care a dialog leaves QtProject.conf in the test's
// configuration folder: the check below looks in the right place.
void tst_FileDialog::qtsOwnDialogWritesItsSettings()
{
#ifdef Q_OS_WIN
    QSKIP("The registry is checked by leavesNoSettingsBehind alone");
#endif
    QFile::remove(qtProjectFile());
    {
        QFileDialog dialog;
    }
    QVERIFY(QFile::exists(qtProjectFile()));
    QVERIFY(contents(qtProjectFile()).contains("[FileDialog]"));
    QVERIFY(QFile::remove(qtProjectFile()));
}

// clang-format off
void tst_FileDialog::leavesNoSettingsBehind_data()
{
    QTest::addColumn<QByteArray>("before"); // QtProject.conf before; empty: none
    QTest::newRow("no settings before") << QByteArray();
    QTest::newRow("another program's settings") << QByteArray("[FileDialog]\nlastVisited=file:///elsewhere\nviewMode=Detail\n\n[Other]\nkey=1\n");
}
// clang-format on

void tst_FileDialog::leavesNoSettingsBehind()
{
    QFETCH(QByteArray, before);
    QTemporaryDir given;
#ifdef Q_OS_WIN
    if (!before.isEmpty())
        QSKIP("Settings of other programs are kept in the registry; the first row checks it");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\QtProject");
#else
    QFile::remove(qtProjectFile());
    if (!before.isEmpty()) {
        QFile f(qtProjectFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
#endif

    DialogCloser closer;
    QtFileDialog dialogs;
    const QString chosen = dialogs.openFile(nullptr, QStringLiteral("Open Exe"), given.path(),
                                            {QStringLiteral("All files (*)")});

    QCOMPARE(chosen, QString());
    QCOMPARE(closer.shownFolder, given.path());
#ifdef Q_OS_WIN
    QVERIFY(!qtProjectKeyExists());
#else
    if (before.isEmpty()) {
        QVERIFY(!QFile::exists(qtProjectFile()));
        QCOMPARE(QDir(configFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    } else {
        QCOMPARE(contents(qtProjectFile()), before);
    }
#endif
}

// A link stays a link: one to settings that are there keeps them as they
// were; one that cannot be read through (to a file that is gone, to itself)
// is neither replaced nor rewritten, and the missing file it names is not
// created.
void tst_FileDialog::leavesLinksAlone_data()
{
    QTest::addColumn<QString>("target");      // what QtProject.conf links to, in the configuration folder
    QTest::addColumn<QByteArray>("contents"); // the target's; empty: there is none
    QTest::newRow("a link to another program's settings")
        << QStringLiteral("shared.conf") << QByteArray("[FileDialog]\nviewMode=Detail\n");
    QTest::newRow("a link to a file that is gone") << QStringLiteral("gone.conf") << QByteArray();
    QTest::newRow("a link to itself") << QStringLiteral("QtProject.conf") << QByteArray();
    QTest::newRow("a link into a folder that is gone") << QStringLiteral("gone/QtProject.conf") << QByteArray();
}

void tst_FileDialog::leavesLinksAlone()
{
#ifdef Q_OS_WIN
    QSKIP("The registry has no links to follow");
#else
    QFETCH(QString, target);
    QFETCH(QByteArray, contents);
    QFile::remove(qtProjectFile());
    QVERIFY(QDir().mkpath(configFolder));
    const QString targetPath = QDir(configFolder).filePath(target);
    if (!contents.isEmpty()) {
        QFile f(targetPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    QVERIFY(QFile::link(targetPath, qtProjectFile()));
    const QStringList entries =
        QDir(configFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QTemporaryDir given;
    DialogCloser closer;
    QtFileDialog dialogs;
    dialogs.openFile(nullptr, QStringLiteral("Open Exe"), given.path(), {QStringLiteral("All files (*)")});
    QVERIFY(QFileInfo(qtProjectFile()).isSymLink());
    QCOMPARE(QFileInfo(qtProjectFile()).symLinkTarget(), targetPath);
    QCOMPARE(QDir(configFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             entries);
    if (!contents.isEmpty())
        QCOMPARE(::contents(targetPath), contents);
    QFile::remove(qtProjectFile());
    QFile::remove(targetPath);
#endif
}

int main(int argc, char* argv[])
{
    const QTemporaryDir home;
    configFolder = QDir(home.path()).filePath(QStringLiteral("config"));
    QDir().mkpath(configFolder);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configFolder.toLocal8Bit());
    QApplication app(argc, argv);
    tst_FileDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialog.moc"
