/*
 * Test helpers: a scoped recorder of message boxes, a private data folder for the process, a path
 * that cannot be written, and reruns of the current test in a child process of this same program.
 * RuleazaCopilul sets CERTALIV_COPIL in the child and EsteCopil reads it, so one test body can
 * take both the parent's and the child's branch.
 */
#include "Ajutor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

MesajeInregistrate::MesajeInregistrate(QMessageBox::StandardButton raspuns) {
    // The previous handler is kept so the destructor can put it back; the lambda captures this, so
    // messages are recorded only while the object lives.
    anterior_ = InlocuiesteMesaje([this, raspuns](QWidget*, QMessageBox::Icon, const QString& text,
                                                  QMessageBox::StandardButtons) {
        Texte << text;
        return raspuns;
    });
}

MesajeInregistrate::~MesajeInregistrate() {
    InlocuiesteMesaje(std::move(anterior_));
}

void DateleUtilizatoruluiDeoparte() {
    // A child process of a test keeps its parent's folder.
    if (!qEnvironmentVariableIsEmpty("CERTALIV_DATE_DEOPARTE"))
        return;
    // Static, so the folder lasts until the process ends; the marker variable is inherited by
    // children started later.
    static QTemporaryDir dosar;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dosar.path()));
    qputenv("CERTALIV_DATE_DEOPARTE", "1");
}

QString CaleNescriibila(const QString& dosar) {
    QFile fisier(dosar + QStringLiteral("/fisier"));
    // A plain file named fisier now sits where the returned path expects a folder.
    fisier.open(QIODevice::WriteOnly);
    return fisier.fileName() + QStringLiteral("/registru.reg");
}

bool EsteCopil() {
    return !qEnvironmentVariableIsEmpty("CERTALIV_COPIL");
}

namespace {
TRezultatCopil RuleazaCopilul(const QStringList& mediu, const std::function<void()>& pregatire) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess copil;
    QProcessEnvironment variabile = QProcessEnvironment::systemEnvironment();
    variabile.insert(QStringLiteral("CERTALIV_COPIL"), QStringLiteral("1"));
    for (const QString& pereche : mediu)
        variabile.insert(pereche.section(u'=', 0, 0), pereche.section(u'=', 1));
    copil.setProcessEnvironment(variabile);
    copil.setProcessChannelMode(QProcess::MergedChannels);
    if (pregatire)
        copil.setChildProcessModifier(pregatire);
    // The filter names only the running test, so the child reruns just that one test.
    copil.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2")
             .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    TRezultatCopil rezultat;
    // Two minutes at most; a child that is killed or crashes reports Cod -1.
    if (!copil.waitForFinished(120000))
        copil.kill();
    copil.waitForFinished();
    rezultat.Cod = copil.exitStatus() == QProcess::NormalExit ? copil.exitCode() : -1;
    rezultat.Iesire = QString::fromUtf8(copil.readAll());
    return rezultat;
}
} // namespace

TRezultatCopil RuleazaInCopilCuDiscPlin(qint64 octeti, const QStringList& mediu) {
    return RuleazaCopilul(mediu, [octeti] {
#ifdef Q_OS_UNIX
        // Beyond the limit the system sends SIGXFSZ; ignored, the write fails as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limita{rlim_t(octeti), rlim_t(octeti)};
        setrlimit(RLIMIT_FSIZE, &limita);
#endif
    });
}

TRezultatCopil RuleazaInCopil(const QStringList& mediu) {
    return RuleazaCopilul(mediu, {});
}
