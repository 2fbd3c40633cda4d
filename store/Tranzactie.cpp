#include "store/Tranzactie.h"

#include "store/DM.h"
#include "store/Interogare.h"
#include "util/Eroare.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QtDebug>

TTranzactie::TTranzactie(QString numeConexiune)
    : numeConexiune_(std::move(numeConexiune)) {
}

TTranzactie::~TTranzactie() {
    if (activa_)
        Anuleaza();
}

void TTranzactie::Porneste() {
    if (activa_)
        throw Eroare(QStringLiteral("Tranzactia este deja activa"));
    // The action after a lost connection connects again; one that fails tells why and the
    // next tries again.
    if (pierduta_) {
        DM().Reconecteaza();
        pierduta_ = false;
    }
    QSqlDatabase conexiune = QSqlDatabase::database(numeConexiune_, false);
    if (!conexiune.transaction()) {
        // Lost while nothing was under way (a server restarted overnight): connecting again at
        // once loses nothing.
        if (!ExistaDM() || DM().ConexiuneVie())
            AruncaEroareSql(conexiune.lastError());
        pierduta_ = true;
        DM().Reconecteaza();
        pierduta_ = false;
        if (!conexiune.transaction())
            AruncaEroareSql(conexiune.lastError());
    }
    activa_ = true;
    modificate_.clear();
    ++numar_;
    ++generatie_;
}

void TTranzactie::Confirma() {
    QSqlDatabase conexiune = QSqlDatabase::database(numeConexiune_, false);
    // A commit that fails leaves the transaction active; the guard then rolls it back.
    if (!conexiune.commit())
        AruncaEroareSql(conexiune.lastError());
    activa_ = false;
}

void TTranzactie::Anuleaza() noexcept {
    // A lost connection took the transaction with it on the server.
    if (!pierduta_) {
        QSqlDatabase conexiune = QSqlDatabase::database(numeConexiune_, false);
        if (!conexiune.rollback())
            qWarning() << "rollback:" << MesajSql(conexiune.lastError());
    }
    activa_ = false;
}

bool TTranzactie::NoteazaModificarea(const QString& tabel, int id) {
    const QString cheie = tabel + QChar(0) + QString::number(id);
    if (modificate_.contains(cheie))
        return true;
    modificate_.insert(cheie);
    return false;
}

TCitire::TCitire(TTranzactie& tranzactie)
    : tranzactie_(tranzactie)
    , aPornit_(!tranzactie.Activa()) {
    if (aPornit_)
        tranzactie_.Porneste();
}

TCitire::~TCitire() {
    if (aPornit_ && tranzactie_.Activa())
        tranzactie_.Anuleaza();
}

TScriere::TScriere(TTranzactie& tranzactie)
    : tranzactie_(tranzactie) {
    tranzactie_.Porneste();
}

TScriere::~TScriere() {
    if (!confirmata_ && tranzactie_.Activa())
        tranzactie_.Anuleaza();
}

void TScriere::Confirma() {
    tranzactie_.Confirma();
    confirmata_ = true;
}

void TScriere::Modifica(const QString& tabel, int id, std::optional<int> numarCitit) {
    MarcheazaModificarea(tranzactie_, tabel, id, numarCitit);
}
