#include "store/DM.h"

#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "store/Firebird.h"
#include "store/Interogare.h"
#include "util/Cale.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"
#include "util/Fisiere.h"
#include "util/Mesaje.h"
#include "util/Semnale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <ibase.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
const QString NumeConexiune = QStringLiteral("DM");
// Holds the settings of the connection while it is made anew.
const QString NumeConexiuneRefacuta = QStringLiteral("DM-refacuta");

TDM*& Publicat() {
    static TDM* dm = nullptr;
    return dm;
}

QString InDosar(const QString& dosar, const QString& nume) {
    return NormalizeazaCale(dosar + QDir::separator() + nume);
}

void CreeazaDosarulBazei(const QString& dosar) {
    if (const std::error_code cod = CreeazaDosarul(dosar))
        throw Eroare(QStringLiteral("Nu pot crea dosarul bazei de date \"%1\": %2.")
                         .arg(dosar, MotivSistem(cod)));
}

// Copies the template into place, never over an existing file; a half-made copy is removed.
void CopiazaSablonul(const QString& sablon, const QString& baza) {
    // What cannot be read is the template's fault, and said so.
    std::error_code cod;
    if (QFileInfo(sablon).isDir())
        cod = std::make_error_code(std::errc::is_a_directory);
#ifdef Q_OS_UNIX
    else if (const int fd = ::open(QFile::encodeName(sablon).constData(), O_RDONLY | O_CLOEXEC);
             fd < 0)
        cod = std::error_code(errno, std::generic_category());
    else
        ::close(fd);
#endif
    if (cod)
        throw Eroare(QStringLiteral("Nu pot citi baza de date sablon \"%1\": %2.")
                         .arg(sablon, MotivSistem(cod)));
    if ((cod = CopiazaFisierul(sablon, baza)))
        throw Eroare(QStringLiteral("Nu pot copia baza de date sablon \"%1\" in \"%2\": %3.")
                         .arg(sablon, baza, MotivSistem(cod)));
}

// Another program starting on the same server database at the same moment: a write or a
// change of the schema that collided with its own.
bool CiocnireLaPornire(const EroareSql& eroare) {
    return eroare.EsteConflict() || eroare.CodSql() == -607 || eroare.CodSql() == -803;
}

// Which program holds the database, as the one that opened it wrote in its marker (the name of
// its executable).
QString MesajBazaDeschisa(const QString& baza) {
    qint64 pid = 0;
    QString gazda;
    QString aplicatie;
    QLockFile(baza + QStringLiteral(".lock")).getLockInfo(&pid, &gazda, &aplicatie);
    if (aplicatie == u"certaliv")
        return QStringLiteral("Baza de date \"%1\" este deschisa de programul Certaliv, pornit "
                              "deja. Lucrati in fereastra lui sau inchideti-l si porniti din nou.")
            .arg(baza);
    if (aplicatie == u"certaliv-pdf")
        return QStringLiteral("Baza de date \"%1\" este deschisa de certaliv-pdf, care scrie "
                              "certificate in PDF. Asteptati sa termine si incercati din nou.")
            .arg(baza);
    return QStringLiteral("Baza de date \"%1\" este deschisa de alt program%2. Inchideti-l si "
                          "incercati din nou.")
        .arg(baza, aplicatie.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(aplicatie));
}

// The profile's base template of a table: its fields that follow their links.
QString SablonTabelDinProfil(const QString& tabel) {
    TCitire citire(DM().Tr());
    TInterogare interogare(
        QStringLiteral("SELECT COD_FORMULAR, COD_PAGINA, COD_CAMP FROM PROFIL_DIPLOMA WHERE "
                       "(ASOCIAT_CU=:ASOCIAT_CU) AND (ONOREZ_SIMILAR='DA')"));
    interogare.Param(QStringLiteral("ASOCIAT_CU"), tabel).Executa();
    QStringList coduri;
    while (interogare.Urmator())
        coduri << QStringLiteral("{%1.%2.%3}")
                      .arg(interogare.Valoare(0).toString(), interogare.Valoare(1).toString(),
                           interogare.Valoare(2).toString());
    return coduri.join(QStringLiteral("; "));
}
} // namespace

TDM::TConexiune::TConexiune()
    : Nume(NumeConexiune) {
    if (QSqlDatabase::contains(Nume))
        throw Eroare(QStringLiteral("Modulul de date exista deja"));
    // The engine reads its lock folder when it is loaded with the driver.
    PregatesteFirebird();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        throw Eroare(QStringLiteral("Lipseste driverul QIBASE al bazei de date Firebird"));
    QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), Nume);
}

TDM::TConexiune::~TConexiune() {
    QSqlDatabase::database(Nume, false).close();
    QSqlDatabase::removeDatabase(Nume);
}

TDM::TDM(const TBazaDeDate& baza)
    : baza_(baza)
    , tranzactie_(conexiune_.Nume) {
    const TClasaProfilDiploma* profil = &ProfilInregistrat();
    InstaleazaSablonTabelDeBaza(&SablonTabelDinProfil);

    if (baza_.PeServer) {
        caleBazaDeDate_ = baza_.Descriere();
        ConecteazaLaServer();
        Publicat() = this;
        try {
            // Programs started together on one database may collide in the upkeep; each step
            // is whole or undone, so it is run again a little later.
            for (int incercare = 1;; ++incercare) {
                try {
                    AduLaZi();
                    break;
                } catch (const EroareSql& e) {
                    if (incercare == 5 || !CiocnireLaPornire(e))
                        throw;
                }
                QThread::msleep(400 * incercare);
            }
        } catch (...) {
            Publicat() = nullptr;
            throw;
        }
        return;
    }

    const QString dosarDB = InDosar(DosarDate(), QStringLiteral("DB"));
    CreeazaDosarulBazei(dosarDB);
    caleBazaDeDate_ = InDosar(dosarDB, profil->NumeProfil() + QStringLiteral(".FDB"));

    const QString caleBlank = InDosar(DosarProgram(), QStringLiteral("BLANK.FDB"));
    bool copiataAcum = false;
    if (!QFile::exists(caleBazaDeDate_)) {
        if (!QFile::exists(caleBlank)) {
            ArataMesaj(nullptr, QMessageBox::Warning,
                       QStringLiteral("Nu exista baza de date curenta si nu gasesc baza de date "
                                      "\"BLANK\" pentru initializare.\r\nDB Curent:") +
                           caleBazaDeDate_ + QStringLiteral("\r\nDB Blank:") + caleBlank);
            throw TIesireProgram(1);
        }
        CopiazaSablonul(caleBlank, caleBazaDeDate_);
        copiataAcum = true;
    }

    try {
        Conecteaza(copiataAcum ? caleBlank : QString());
        Publicat() = this;
        AduLaZi();
    } catch (...) {
        Publicat() = nullptr;
        // A copy made now holds nothing of the user's; left behind, it would be opened instead
        // of the template at every later start, even once the template is mended.
        if (copiataAcum) {
            detinator_.reset();
            Conexiune().close();
            QFile::remove(caleBazaDeDate_);
        }
        throw;
    }
}

void TDM::Conecteaza(const QString& sablonCopiatAcum) {
    QSqlDatabase conexiune = Conexiune();
    conexiune.setDatabaseName(caleBazaDeDate_);
    conexiune.setUserName(QStringLiteral("sysdba"));
    conexiune.setPassword(QStringLiteral("gildpanes"));
    conexiune.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    const bool deschisa = conexiune.open();
    // The engine puts its own signal handlers in place at every connection, even a refused one.
    OpresteLaSemnal();
    if (!deschisa) {
        const QString mesaj = MesajSql(conexiune.lastError());
        if (mesaj.contains(QStringLiteral("already opened")) ||
            mesaj.contains(QStringLiteral("\"lock\"")))
            throw Eroare(MesajBazaDeschisa(caleBazaDeDate_));
        if (!sablonCopiatAcum.isEmpty())
            throw Eroare(QStringLiteral("Baza de date sablon \"%1\" este deteriorata: %2 Puneti "
                                        "in locul ei fisierul BLANK.FDB livrat cu programul.")
                             .arg(sablonCopiatAcum, mesaj));
        throw Eroare(mesaj);
    }
    // Names this program as the holder of the database, for one that finds it taken. The
    // database is exclusive, so a marker found now was left by a holder that ended abruptly.
    const QString marcaj = caleBazaDeDate_ + QStringLiteral(".lock");
    QFile::remove(marcaj);
    detinator_ = std::make_unique<QLockFile>(marcaj);
    if (!detinator_->tryLock(0))
        detinator_.reset();
}

void TDM::ConecteazaLaServer() {
    QSqlDatabase conexiune = Conexiune();
    SeteazaConexiunea(conexiune, baza_);
    const bool deschisa = conexiune.open();
    OpresteLaSemnal();
    if (!deschisa)
        throw Eroare(
            QStringLiteral("Nu ma pot conecta la baza de date \"%1\": %2")
                .arg(caleBazaDeDate_, ExplicaRefuzulServerului(MesajSql(conexiune.lastError()))));
}

bool TDM::ConexiuneVie() const {
    const QSqlDatabase conexiune = Conexiune();
    if (!conexiune.isOpen() || !conexiune.driver())
        return false;
    const QVariant maner = conexiune.driver()->handle();
    if (!maner.isValid() || maner.metaType().sizeOf() != sizeof(isc_db_handle))
        return false;
    isc_db_handle baza = *static_cast<const isc_db_handle*>(maner.constData());
    ISC_STATUS_ARRAY stare{};
    return baza && fb_ping(stare, &baza) == 0;
}

void TDM::Reconecteaza() {
    // Statements prepared on the lost connection go before it does.
    interogari_.clear();
    linii_.reset();
    randuri_.clear();
    valori_.clear();
    // A fresh driver with the same settings: the lost one still holds the transaction that the
    // server dropped, and would refuse to start another.
    {
        QSqlDatabase pierduta = Conexiune();
        pierduta.close();
        QSqlDatabase::cloneDatabase(pierduta, NumeConexiuneRefacuta);
    }
    QSqlDatabase::removeDatabase(conexiune_.Nume);
    QSqlDatabase::cloneDatabase(QSqlDatabase::database(NumeConexiuneRefacuta, false),
                                conexiune_.Nume);
    QSqlDatabase::removeDatabase(NumeConexiuneRefacuta);
    QSqlDatabase conexiune = Conexiune();
    const bool deschisa = conexiune.open();
    OpresteLaSemnal();
    if (!deschisa)
        throw Eroare(
            QStringLiteral("Nu ma pot conecta din nou la baza de date \"%1\": %2 "
                           "Programul incearca din nou la urmatoarea actiune.")
                .arg(caleBazaDeDate_, ExplicaRefuzulServerului(MesajSql(conexiune.lastError()))));
}

QString TDM::MesajLegaturaPierduta(const QString& cauza) const {
    return QStringLiteral("Legatura cu baza de date \"%1\" s-a pierdut (%2). Ce ati cerut acum "
                          "nu s-a facut si nimic nu a ramas salvat pe jumatate. Verificati "
                          "reteaua si ca serverul Firebird ruleaza; programul se conecteaza din "
                          "nou la urmatoarea actiune.")
        .arg(caleBazaDeDate_, cauza);
}

TDM::~TDM() {
    if (Publicat() == this)
        Publicat() = nullptr;
}

QSqlDatabase TDM::Conexiune() const {
    return QSqlDatabase::database(conexiune_.Nume, false);
}

TDM& DM() {
    if (!Publicat())
        throw Eroare(QStringLiteral("Modulul de date nu a fost creat"));
    return *Publicat();
}

QString CheieCod(const TCodCamp& cod) {
    return cod.Formular + QChar(0) + cod.Pagina + QChar(0) + cod.Camp;
}

bool ExistaDM() {
    return Publicat() != nullptr;
}

QString ListaCampuriTabel(const QString& tabel) {
    return ProfilInregistrat().ListaCampuriTabel(tabel);
}
