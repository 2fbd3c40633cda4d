#include "Ajutor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

MesajeInregistrate::MesajeInregistrate(QMessageBox::StandardButton raspuns) {
    anterior_ = InlocuiesteMesaje([this, raspuns](QWidget*, QMessageBox::Icon, const QString& text,
                                                  QMessageBox::StandardButtons) {
        Texte << text;
        return raspuns;
    });
}

MesajeInregistrate::~MesajeInregistrate() {
    InlocuiesteMesaje(std::move(anterior_));
}

QString CaleNescriibila(const QString& dosar) {
    QFile fisier(dosar + QStringLiteral("/fisier"));
    fisier.open(QIODevice::WriteOnly);
    return fisier.fileName() + QStringLiteral("/registru.reg");
}

bool EsteCopil() {
    return !qEnvironmentVariableIsEmpty("CERTALIV_COPIL");
}

TRezultatCopil RuleazaInCopilCuDiscPlin(qint64 octeti, const QStringList& mediu) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess copil;
    QProcessEnvironment variabile = QProcessEnvironment::systemEnvironment();
    variabile.insert(QStringLiteral("CERTALIV_COPIL"), QStringLiteral("1"));
    for (const QString& pereche : mediu)
        variabile.insert(pereche.section(u'=', 0, 0), pereche.section(u'=', 1));
    copil.setProcessEnvironment(variabile);
    copil.setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
    copil.setChildProcessModifier([octeti] {
        // Beyond the limit the system sends SIGXFSZ; ignored, the write fails as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limita{rlim_t(octeti), rlim_t(octeti)};
        setrlimit(RLIMIT_FSIZE, &limita);
    });
#endif
    copil.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2")
             .arg(QString::fromUtf8(test->test_suite_name()), QString::fromUtf8(test->name()))});
    TRezultatCopil rezultat;
    if (!copil.waitForFinished(120000))
        copil.kill();
    copil.waitForFinished();
    rezultat.Cod = copil.exitStatus() == QProcess::NormalExit ? copil.exitCode() : -1;
    rezultat.Iesire = QString::fromUtf8(copil.readAll());
    return rezultat;
}
