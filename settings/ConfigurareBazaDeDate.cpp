/*
 * Stores the database choice as six values under one settings key and shows it in a dialog. The
 * constructor builds the widgets and loads the stored choice through Afiseaza. The server panel is
 * enabled only while "Pe server" is checked. "Verifica legatura" and "Creeaza pe server" work on
 * the fields as typed, checked by BazaServerCompleta, and store nothing. Only "Ok" writes the
 * settings, and it sets Modificat when the stored choice differs from the earlier one. A thrown
 * Eroare stops a handler before accept(), so the window stays open.
 */
#include "settings/ConfigurareBazaDeDate.h"

#include "profile/ProfilDiploma.h"
#include "profile/Registru.h"
#include "settings/RegistruUtilizator.h"
#include "store/BazaNoua.h"
#include "store/DM.h"
#include "util/Comanda.h"
#include "util/DosarProgram.h"
#include "util/Eroare.h"
#include "util/Ferestre.h"
#include "util/Mesaje.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The names of the values under the key; a renamed one is no longer found, and reading falls back
// to its default.
const QString ValoarePeServer = QStringLiteral("PeServer");
const QString ValoareServer = QStringLiteral("Server");
const QString ValoarePort = QStringLiteral("Port");
const QString ValoareCale = QStringLiteral("Cale");
const QString ValoareUtilizator = QStringLiteral("Utilizator");
const QString ValoareParola = QStringLiteral("Parola");

// Shared by the note at the bottom of the window and the message shown after "Ok".
QString MesajRepornire() {
    return QStringLiteral("Alegerea bazei de date are efect la urmatoarea pornire a programului.");
}

// Where the database of this computer is, for the user to read.
QString BazaLocala() {
    // Before a profile is registered ClasaProfil is nullptr and "*" is shown as the name; a
    // profile named X gives DosarDate() + "/DB/X.FDB", shown with the platform's separators.
    const TClasaProfilDiploma* profil = ClasaProfil();
    const QString nume = profil ? profil->NumeProfil() : QStringLiteral("*");
    return QDir::toNativeSeparators(DosarDate() + QStringLiteral("/DB/") + nume +
                                    QStringLiteral(".FDB"));
}
} // namespace

QString CaleCheieBazaDeDate() {
    // Reading and saving both use this one path, so they always meet the same key.
    return QStringLiteral("Software\\Tirvana\\Florandi\\%1\\Certaliv\\BazaDeDate").arg(2009);
}

// A value missing from the key takes its default: local database, empty texts and port
// PortFirebird; any nonzero stored number counts as a server choice.
TBazaDeDate CitesteBazaDeDate() {
    const TCheieRegistru cheie(CaleCheieBazaDeDate());
    TBazaDeDate baza;
    baza.PeServer = cheie.CitesteNumar(ValoarePeServer).value_or(0) != 0;
    baza.Server = cheie.CitesteText(ValoareServer).value_or(QString());
    baza.Port = cheie.CitesteNumar(ValoarePort).value_or(PortFirebird);
    baza.Cale = cheie.CitesteText(ValoareCale).value_or(QString());
    baza.Utilizator = cheie.CitesteText(ValoareUtilizator).value_or(QString());
    baza.Parola = cheie.CitesteText(ValoareParola).value_or(QString());
    return baza;
}

// All six values are written before Salveaza, so a stored choice never mixes old and new values
// from this call.
void SalveazaBazaDeDate(const TBazaDeDate& baza) {
    TCheieRegistru cheie(CaleCheieBazaDeDate());
    cheie.ScrieNumar(ValoarePeServer, baza.PeServer ? 1 : 0);
    cheie.ScrieText(ValoareServer, baza.Server);
    cheie.ScrieNumar(ValoarePort, baza.Port);
    cheie.ScrieText(ValoareCale, baza.Cale);
    cheie.ScrieText(ValoareUtilizator, baza.Utilizator);
    cheie.ScrieText(ValoareParola, baza.Parola);
    cheie.Salveaza();
    // Later rewrites of the file keep these permissions.
    QFile::setPermissions(FisierRegistru(), QFile::ReadOwner | QFile::WriteOwner);
}

TConfigurareBazaDeDate::TConfigurareBazaDeDate(QWidget* parinte)
    : QDialog(parinte) {
    setWindowTitle(QStringLiteral("Baza de date"));
    auto* asezare = new QVBoxLayout(this);

    PeAcestCalculator = new QRadioButton(QStringLiteral("Pe acest calculator"));
    asezare->addWidget(PeAcestCalculator);
    EtichetaLocala = new QLabel(QStringLiteral("Baza de date: %1").arg(BazaLocala()));
    EtichetaLocala->setWordWrap(true);
    EtichetaLocala->setTextInteractionFlags(Qt::TextSelectableByMouse);
    EtichetaLocala->setContentsMargins(20, 0, 0, 8);
    asezare->addWidget(EtichetaLocala);

    PeServer = new QRadioButton(QStringLiteral("Pe server (o baza de date pentru tot biroul)"));
    asezare->addWidget(PeServer);
    // The server fields sit in one panel so that a single setEnabled in ActualizeazaStarea covers
    // all of them.
    PanouServer = new QWidget;
    auto* formular = new QFormLayout(PanouServer);
    formular->setContentsMargins(20, 0, 0, 0);
    EditServer = new QLineEdit;
    EditServer->setPlaceholderText(QStringLiteral("numele sau adresa calculatorului server"));
    EditPort = new QSpinBox;
    // The range of a TCP port; a stored port outside it is clamped by the spin box when shown.
    EditPort->setRange(1, 65535);
    EditPort->setValue(PortFirebird);
    EditCale = new QLineEdit;
    EditCale->setPlaceholderText(QStringLiteral("/var/lib/firebird/3.0/data/certaliv.fdb"));
    EditUtilizator = new QLineEdit;
    EditParola = new QLineEdit;
    EditParola->setEchoMode(QLineEdit::Password);
    formular->addRow(QStringLiteral("Server:"), EditServer);
    formular->addRow(QStringLiteral("Port:"), EditPort);
    formular->addRow(QStringLiteral("Baza de date (cale sau alias):"), EditCale);
    formular->addRow(QStringLiteral("Utilizator:"), EditUtilizator);
    formular->addRow(QStringLiteral("Parola:"), EditParola);
    auto* butoaneServer = new QHBoxLayout;
    BtnVerifica = new QPushButton(QStringLiteral("Verifica legatura"));
    BtnCreeaza = new QPushButton(QStringLiteral("Creeaza pe server"));
    butoaneServer->addWidget(BtnVerifica);
    butoaneServer->addWidget(BtnCreeaza);
    butoaneServer->addStretch();
    formular->addRow(butoaneServer);
    asezare->addWidget(PanouServer);

    auto* repornire = new QLabel(MesajRepornire());
    repornire->setWordWrap(true);
    repornire->setContentsMargins(0, 8, 0, 0);
    asezare->addWidget(repornire);
    // The current path is read only when a data module exists, so the window also opens before any
    // database is open.
    if (ExistaDM()) {
        auto* acum = new QLabel(QStringLiteral("Acum lucrati cu baza de date: %1")
                                    .arg(QDir::toNativeSeparators(DM().CaleBazaDeDate())));
        acum->setWordWrap(true);
        acum->setTextInteractionFlags(Qt::TextSelectableByMouse);
        asezare->addWidget(acum);
    }
    asezare->addStretch();

    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnRenunt = new QPushButton(QStringLiteral("Renunt"));
    // With no button auto-default, Enter in a field presses no button, so the dialog is not
    // accepted by accident while typing.
    for (QPushButton* buton : {BtnVerifica, BtnCreeaza, BtnOk, BtnRenunt})
        buton->setAutoDefault(false);
    butoane->addWidget(BtnOk);
    butoane->addWidget(BtnRenunt);
    asezare->addLayout(butoane);

    // The two radio buttons share a parent and are exclusive, so this one signal fires on every
    // switch either way.
    connect(PeAcestCalculator, &QRadioButton::toggled, this,
            &TConfigurareBazaDeDate::ActualizeazaStarea);
    ConecteazaComanda(BtnVerifica, &QPushButton::clicked, this,
                      &TConfigurareBazaDeDate::VerificaClick);
    ConecteazaComanda(BtnCreeaza, &QPushButton::clicked, this,
                      &TConfigurareBazaDeDate::CreeazaClick);
    ConecteazaComanda(BtnOk, &QPushButton::clicked, this, &TConfigurareBazaDeDate::OkClick);
    connect(BtnRenunt, &QPushButton::clicked, this, &QDialog::reject);

    // Loaded after the signals are connected; Afiseaza also calls ActualizeazaStarea itself,
    // because checking a button that is already checked emits nothing.
    Afiseaza(CitesteBazaDeDate());
    // A height of 0 lets the window take the layout's minimum height.
    resize(560, 0);
    CentreazaFereastra(this, false);
}

void TConfigurareBazaDeDate::Afiseaza(const TBazaDeDate& baza) {
    (baza.PeServer ? PeServer : PeAcestCalculator)->setChecked(true);
    EditServer->setText(baza.Server);
    EditPort->setValue(baza.Port);
    EditCale->setText(baza.Cale);
    EditUtilizator->setText(baza.Utilizator);
    EditParola->setText(baza.Parola);
    ActualizeazaStarea();
}

void TConfigurareBazaDeDate::ActualizeazaStarea() {
    PanouServer->setEnabled(PeServer->isChecked());
}

TBazaDeDate TConfigurareBazaDeDate::Baza() const {
    TBazaDeDate baza;
    baza.PeServer = PeServer->isChecked();
    // Server, path and user are trimmed; the password is taken exactly as typed.
    baza.Server = EditServer->text().trimmed();
    baza.Port = EditPort->value();
    baza.Cale = EditCale->text().trimmed();
    baza.Utilizator = EditUtilizator->text().trimmed();
    baza.Parola = EditParola->text();
    return baza;
}

TBazaDeDate TConfigurareBazaDeDate::BazaServerCompleta() const {
    TBazaDeDate baza = Baza();
    // Marked as a server choice whatever the radio buttons show. Each check stops at the first
    // missing field. The port always has a value, and an empty password passes.
    baza.PeServer = true;
    if (baza.Server.isEmpty())
        throw Eroare(QStringLiteral("Scrieti numele sau adresa serverului."));
    if (baza.Cale.isEmpty())
        throw Eroare(QStringLiteral("Scrieti calea sau aliasul bazei de date de pe server."));
    if (baza.Utilizator.isEmpty())
        throw Eroare(QStringLiteral("Scrieti utilizatorul cu care programul intra pe server."));
    return baza;
}

void TConfigurareBazaDeDate::VerificaClick() {
    const TBazaDeDate baza = BazaServerCompleta();
    QString rezultat;
    {
        // A server that does not answer keeps the user waiting for a while.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor even when VerificaLegatura throws, and the result appears
        // only after the cursor is back.
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        rezultat = VerificaLegatura(baza);
    }
    ArataMesaj(this, QMessageBox::Information, rezultat);
}

void TConfigurareBazaDeDate::CreeazaClick() {
    const TBazaDeDate baza = BazaServerCompleta();
    // Nothing is created unless the user answers yes.
    if (!IntreabaDaNu(this, QStringLiteral("Creez pe server baza de date \"%1\"? Un fisier care "
                                           "exista deja nu este atins.")
                                .arg(baza.Descriere())))
        return;
    try {
        // Only an Eroare is rewrapped, with the database described and the server's message
        // explained. Any other exception passes on unchanged.
        CreeazaBazaDeDate(baza.Descriere(), baza.Utilizator, baza.Parola, SchemaBlank());
    } catch (const Eroare& e) {
        throw Eroare(QStringLiteral("Nu pot crea baza de date \"%1\" pe server: %2")
                         .arg(baza.Descriere(), ExplicaRefuzulServerului(e.Mesaj())));
    }
    ArataMesaj(this, QMessageBox::Information,
               QStringLiteral("Baza de date \"%1\" a fost creata pe server. Programul o pregateste "
                              "la prima pornire cu ea.")
                   .arg(baza.Descriere()));
}

void TConfigurareBazaDeDate::OkClick() {
    // A local choice skips the server checks but still stores the server fields as typed, so
    // switching back later shows them again.
    const TBazaDeDate baza = PeServer->isChecked() ? BazaServerCompleta() : Baza();
    // The old choice is read before saving, otherwise the comparison would always see the new one.
    const TBazaDeDate veche = CitesteBazaDeDate();
    SalveazaBazaDeDate(baza);
    Modificat = !(baza == veche);
    if (Modificat)
        ArataMesaj(this, QMessageBox::Information,
                   QStringLiteral("Alegerea a fost salvata. ") + MesajRepornire());
    accept();
}
