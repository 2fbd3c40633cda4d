// Excel 97-2003 workbooks (.xls) through FreeXL, read only.

#include "excel/Cititoare.h"
#include "util/Eroare.h"

#include <QDateTime>
#include <QFile>
#include <freexl.h>

namespace {
QString MesajFreeXl(int cod) {
    switch (cod) {
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("memorie insuficienta");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
        return QStringLiteral("antetul fisierului compus este gresit");
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
        return QStringLiteral("fisierul se termina inainte de date");
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("tabela de alocare a fisierului compus este gresita");
    case FREEXL_BIFF_INVALID_BOF:
        return QStringLiteral("inceputul registrului lipseste");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX:
        return QStringLiteral("tabela de texte este gresita");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("fisierul nu contine un registru Excel 97-2003");
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
    case FREEXL_BIFF_UNSELECTED_SHEET:
        return QStringLiteral("foaia de calcul nu poate fi aleasa");
    case FREEXL_NULL_HANDLE:
    case FREEXL_INVALID_HANDLE:
    case FREEXL_NULL_ARGUMENT:
        // What FreeXL answers for a sheet whose cells it could not take in.
        return QStringLiteral("dimensiunile foii de calcul sunt gresite sau prea mari");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("structura fisierului este contrafacuta");
    default:
        return QStringLiteral("eroare FreeXL %1").arg(cod);
    }
}

// A spreadsheet program saves a password-protected .xlsx as a compound file holding the
// encrypted package, which FreeXL finds no workbook in.
bool EstePachetCriptat(const QString& fisier) {
    QFile f(fisier);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray nume = [] {
        const QString text = QStringLiteral("EncryptedPackage");
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }();
    return f.readAll().contains(nume);
}

TCelulaExcel CelulaDinFreeXl(const FreeXL_CellValue& valoare) {
    const auto text = [&] {
        return QString::fromUtf8(valoare.value.text_value);
    };
    switch (valoare.type) {
    case FREEXL_CELL_NULL:
        return {};
    case FREEXL_CELL_INT:
        return TCelulaExcel::DinText(QString::number(valoare.value.int_value));
    case FREEXL_CELL_DOUBLE:
        return TCelulaExcel::DinText(TextNumar(valoare.value.double_value));
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return TCelulaExcel::DinText(text());
    case FREEXL_CELL_DATE: {
        const QDate data = QDate::fromString(text(), Qt::ISODate);
        return TCelulaExcel::DinText(data.isValid() ? TextData(data) : text());
    }
    case FREEXL_CELL_DATETIME: {
        const QDateTime moment =
            QDateTime::fromString(text(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return TCelulaExcel::DinText(moment.isValid() ? TextDataOra(moment) : text());
    }
    case FREEXL_CELL_TIME: {
        const QTime ora = QTime::fromString(text(), QStringLiteral("HH:mm:ss"));
        return TCelulaExcel::DinText(ora.isValid() ? TextOra(ora) : text());
    }
    default:
        return TCelulaExcel::CuTip(TCelulaExcel::TTip::Nepreluabila);
    }
}

class TRegistruXls : public TRegistruDeCalcul {
public:
    explicit TRegistruXls(const QString& fisier)
        : TRegistruDeCalcul(fisier) {
        const int cod = freexl_open(QFile::encodeName(fisier).constData(), &xls_.Maner);
        if (cod != FREEXL_OK) {
            if (cod == FREEXL_BIFF_WORKBOOK_NOT_FOUND && EstePachetCriptat(fisier))
                throw Eroare(MesajFisierCuParola(fisier));
            FisierDeteriorat(fisier, MesajFreeXl(cod));
        }
        unsigned int parola = 0;
        if (freexl_get_info(xls_, FREEXL_BIFF_PASSWORD, &parola) == FREEXL_OK &&
            parola == FREEXL_BIFF_OBFUSCATED)
            throw Eroare(MesajFisierCuParola(fisier));
        unsigned int foi = 0;
        Verifica(freexl_get_info(xls_, FREEXL_BIFF_SHEET_COUNT, &foi));
        if (foi == 0)
            throw Eroare(MesajFisierGol(fisier));
        for (unsigned int i = 0; i < foi && i <= 0xFFFF; ++i) {
            const char* nume = nullptr;
            Verifica(freexl_get_worksheet_name(xls_, static_cast<unsigned short>(i), &nume));
            numeFoi_ << (nume ? QString::fromUtf8(nume) : QStringLiteral("Foaia %1").arg(i + 1));
        }
    }

protected:
    TFoaieCitita CitesteFoaia(int index) override {
        Verifica(freexl_select_active_worksheet(xls_, static_cast<unsigned short>(index)));
        unsigned int randuri = 0;
        unsigned short coloane = 0;
        Verifica(freexl_worksheet_dimensions(xls_, &randuri, &coloane));
        // FreeXL holds the sheet's cells already (at most 65,536 rows of 256 columns, the
        // format's limits); the used range counts them all.
        TFoaieCitita foaie;
        for (unsigned int rand = 0; rand < randuri; ++rand) {
            for (unsigned short coloana = 0; coloana < coloane; ++coloana) {
                FreeXL_CellValue valoare{};
                const int cod = freexl_get_cell_value(xls_, rand, coloana, &valoare);
                foaie.Pune(rand, coloana,
                           cod == FREEXL_OK
                               ? CelulaDinFreeXl(valoare)
                               : TCelulaExcel::CuTip(TCelulaExcel::TTip::Nepreluabila));
            }
        }
        return foaie;
    }

private:
    void Verifica(int cod) const {
        if (cod != FREEXL_OK)
            FisierDeteriorat(Fisier(), MesajFreeXl(cod));
    }

    // Closed even when opening failed, as FreeXL asks; closing no handle does nothing.
    struct TManer {
        const void* Maner = nullptr;
        ~TManer() { freexl_close(Maner); }
        operator const void*() const { return Maner; }
    } xls_;
};
} // namespace

std::unique_ptr<TRegistruDeCalcul> DeschideXls(const QString& fisier) {
    return std::make_unique<TRegistruXls>(fisier);
}
