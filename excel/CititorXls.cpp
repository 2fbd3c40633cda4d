// Excel 97-2003 workbooks (.xls, BIFF8) and the Excel 5.0/95 ones before them (BIFF5): the
// records the import needs, read from the workbook stream of the compound file. Nothing is sized
// by what the file declares: every value is read through a cursor that refuses to pass the end of
// its record, and the cells go into a TFoaieCitita, which keeps only the rows and columns the
// import reads.

#include "excel/Cititoare.h"
#include "excel/FisierCompus.h"
#include "util/Eroare.h"

#include <QHash>
#include <QStringDecoder>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace {
namespace Tip {
constexpr quint16 Formula = 0x0006;
constexpr quint16 Eof = 0x000A;
constexpr quint16 DateMode = 0x0022;
constexpr quint16 FilePass = 0x002F;
constexpr quint16 Continue = 0x003C;
constexpr quint16 CodePage = 0x0042;
constexpr quint16 BoundSheet = 0x0085;
constexpr quint16 MulRk = 0x00BD;
constexpr quint16 RString = 0x00D6;
constexpr quint16 Xf = 0x00E0;
constexpr quint16 Sst = 0x00FC;
constexpr quint16 LabelSst = 0x00FD;
constexpr quint16 Dimensions = 0x0200;
constexpr quint16 Number = 0x0203;
constexpr quint16 Label = 0x0204;
constexpr quint16 BoolErr = 0x0205;
constexpr quint16 String = 0x0207;
constexpr quint16 Rk = 0x027E;
constexpr quint16 Format = 0x041E;
constexpr quint16 Bof = 0x0809;
} // namespace Tip

constexpr quint16 Biff5 = 0x0500;
constexpr quint16 Biff8 = 0x0600;
// The format's limits of a sheet.
constexpr quint32 RanduriBiff8 = 65536;
constexpr quint32 ColoaneBiff = 256;
// Cells refer to their format through a 16-bit index.
constexpr size_t NumarMaximXf = 65536;

struct TInregistrare {
    quint16 Tip = 0;
    qint64 Pozitie = 0; // of its header in the workbook stream
    QByteArrayView Date;
};

// The records of the workbook stream, one after the other from a position on.
class TInregistrari {
public:
    TInregistrari(const QByteArray& flux, qint64 pozitie, const QString& fisier)
        : flux_(flux)
        , pozitie_(pozitie)
        , fisier_(fisier) {}

    // The next record; false at the end of the stream (a few bytes too short for a record
    // header are the stream's padding).
    bool Urmatoarea(TInregistrare& inregistrare) {
        if (pozitie_ + 4 > flux_.size())
            return false;
        inregistrare.Tip = Scurt(pozitie_);
        const quint16 lungime = Scurt(pozitie_ + 2);
        if (pozitie_ + 4 + lungime > flux_.size())
            FisierDeteriorat(fisier_, QStringLiteral("inregistrarea de la octetul %1 al "
                                                     "registrului trece de sfarsitul lui")
                                          .arg(pozitie_));
        inregistrare.Pozitie = pozitie_;
        inregistrare.Date = QByteArrayView(flux_).sliced(pozitie_ + 4, lungime);
        pozitie_ += 4 + lungime;
        return true;
    }

    // The record with the CONTINUE records that follow it, which carry the rest of its data.
    std::vector<TInregistrare> CuContinuari(const TInregistrare& prima) {
        std::vector<TInregistrare> parti{prima};
        TInregistrare urmatoarea;
        while (pozitie_ + 4 <= flux_.size() && Scurt(pozitie_) == Tip::Continue &&
               Urmatoarea(urmatoarea))
            parti.push_back(urmatoarea);
        return parti;
    }

private:
    quint16 Scurt(qint64 pozitie) const {
        return qFromLittleEndian<quint16>(flux_.constData() + pozitie);
    }

    const QByteArray& flux_;
    qint64 pozitie_;
    const QString& fisier_;
};

// Reads the values of a record and of the CONTINUE records after it, as one sequence of bytes;
// a value that would lie past the last of them is a damaged file.
class TCursor {
public:
    TCursor(std::vector<TInregistrare> parti, const QString& fisier)
        : parti_(std::move(parti))
        , fisier_(fisier) {
        for (const TInregistrare& parte : parti_)
            ramasi_ += parte.Date.size();
    }
    TCursor(const TInregistrare& inregistrare, const QString& fisier)
        : TCursor(std::vector<TInregistrare>{inregistrare}, fisier) {}

    quint8 Octet() {
        while (pozitie_ == parti_[parte_].Date.size())
            TreciLaPartea();
        --ramasi_;
        return quint8(parti_[parte_].Date[pozitie_++]);
    }

    quint16 Scurt() {
        const quint16 jos = Octet();
        return quint16(jos | Octet() << 8);
    }

    quint32 Lung() {
        const quint32 jos = Scurt();
        return jos | quint32(Scurt()) << 16;
    }

    double Real() {
        char octeti[8];
        for (char& octet : octeti)
            octet = char(Octet());
        return qFromLittleEndian<double>(octeti);
    }

    void Sari(qint64 octeti) {
        while (octeti > 0) {
            if (pozitie_ == parti_[parte_].Date.size())
                TreciLaPartea();
            const qint64 pas = qMin(octeti, qint64(parti_[parte_].Date.size() - pozitie_));
            pozitie_ += qsizetype(pas);
            ramasi_ -= pas;
            octeti -= pas;
        }
    }

    qint64 OctetiRamasi() const { return ramasi_; }

    // A text of BIFF8: its length (one byte when `lungimeOctet`, else two), a byte whose lowest
    // bit says two bytes per character, then the characters.
    QString TextUnicode(bool lungimeOctet) {
        const quint16 caractere = lungimeOctet ? Octet() : Scurt();
        const bool doiOcteti = Octet() & 0x01;
        return Caractere(caractere, doiOcteti);
    }

    // A text of the shared table: besides, its formatting runs and phonetic data, skipped.
    QString TextTabela() {
        const quint16 caractere = Scurt();
        const quint8 optiuni = Octet();
        const quint16 formatari = optiuni & 0x08 ? Scurt() : 0;
        const quint32 fonetic = optiuni & 0x04 ? Lung() : 0;
        QString text = Caractere(caractere, optiuni & 0x01);
        Sari(4 * qint64(formatari) + fonetic);
        return text;
    }

    // A text of BIFF5: its length (one or two bytes), then bytes of the workbook's code page.
    QString TextOcteti(bool lungimeOctet, QStringDecoder& pagina) {
        const quint16 lungime = lungimeOctet ? Octet() : Scurt();
        QByteArray octeti;
        octeti.reserve(lungime);
        for (int i = 0; i < lungime; ++i)
            octeti.append(char(Octet()));
        return pagina.decode(octeti);
    }

private:
    [[noreturn]] void Scurta() const {
        FisierDeteriorat(fisier_, QStringLiteral("inregistrarea 0x%1 de la octetul %2 al "
                                                 "registrului se termina inaintea valorilor ei")
                                      .arg(parti_[0].Tip, 4, 16, QChar(u'0'))
                                      .arg(parti_[0].Pozitie));
    }

    // Whatever the current part has left is not read: a character cannot straddle two parts.
    void TreciLaPartea() {
        if (parte_ + 1 >= parti_.size())
            Scurta();
        ramasi_ -= parti_[parte_].Date.size() - pozitie_;
        ++parte_;
        pozitie_ = 0;
    }

    // Characters of one or two bytes. A text cut by the end of a record goes on in the next
    // one, which starts with its own byte of options for the characters left.
    QString Caractere(qint64 caractere, bool doiOcteti) {
        QString text;
        text.reserve(qsizetype(qMin(caractere, ramasi_)));
        for (;;) {
            const QByteArrayView parte = parti_[parte_].Date;
            const qint64 ramasi = parte.size() - pozitie_;
            const qint64 acum = qMin(caractere, doiOcteti ? ramasi / 2 : ramasi);
            const char* octeti = parte.data() + pozitie_;
            if (doiOcteti)
                for (qint64 i = 0; i < acum; ++i)
                    text += QChar(qFromLittleEndian<quint16>(octeti + 2 * i));
            else
                text += QLatin1StringView(octeti, qsizetype(acum));
            const qint64 folositi = doiOcteti ? 2 * acum : acum;
            pozitie_ += qsizetype(folositi);
            ramasi_ -= folositi;
            caractere -= acum;
            if (caractere == 0)
                return text;
            TreciLaPartea();
            doiOcteti = Octet() & 0x01;
        }
    }

    std::vector<TInregistrare> parti_;
    size_t parte_ = 0;
    qsizetype pozitie_ = 0;
    // In all parts from the position on: the cursor never counts them again.
    qint64 ramasi_ = 0;
    const QString& fisier_;
};

// An RK value: a 30-bit integer or the high 30 bits of a double, either perhaps divided by 100.
double ValoareRk(quint32 rk) {
    double valoare;
    if (rk & 0x02) {
        valoare = double(qint32(rk) >> 2);
    } else {
        const quint64 biti = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&valoare, &biti, sizeof valoare);
    }
    return rk & 0x01 ? valoare / 100 : valoare;
}

// The decoder of an Excel 5.0/95 workbook's code page; Windows-1252 when it has none or an
// unknown one.
QStringDecoder DecodorPagina(quint16 pagina) {
    const auto decodor = [](const char* nume) {
        return QStringDecoder(nume, QStringDecoder::Flag::Stateless);
    };
    QStringDecoder rezultat;
    if (pagina == 1200)
        rezultat = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    else if (pagina == 10000 || pagina == 32768)
        rezultat = decodor("macintosh");
    else if (pagina != 0 && pagina != 32769)
        rezultat = decodor(QByteArray("cp" + QByteArray::number(pagina)).constData());
    if (!rezultat.isValid())
        rezultat = decodor("windows-1252");
    if (!rezultat.isValid())
        rezultat = QStringDecoder(QStringDecoder::Latin1, QStringDecoder::Flag::Stateless);
    return rezultat;
}

class TRegistruXls : public TRegistruDeCalcul {
public:
    TRegistruXls(const QString& fisier, QByteArray continut)
        : TRegistruDeCalcul(fisier)
        , pagina_(DecodorPagina(0)) {
        const TFisierCompus compus(std::move(continut), fisier);
        // Excel 97 saves both a BIFF8 "Workbook" and a BIFF5 "Book" in its dual format.
        if (compus.Are(QStringLiteral("Workbook")))
            flux_ = compus.Flux(QStringLiteral("Workbook"));
        else if (compus.Are(QStringLiteral("Book")))
            flux_ = compus.Flux(QStringLiteral("Book"));
        // A password-protected .xlsx is a compound file holding the encrypted package.
        else if (compus.Are(QStringLiteral("EncryptedPackage")))
            throw Eroare(MesajFisierCuParola(fisier));
        else
            FisierDeteriorat(fisier, QStringLiteral("fisierul nu contine un registru Excel"));
        CitesteGlobalele();
        if (numeFoi_.isEmpty())
            throw Eroare(MesajFisierGol(fisier));
    }

protected:
    TFoaieCitita CitesteFoaia(int index) override {
        const quint32 inceput = pozitiiFoi_[size_t(index)];
        TInregistrari inregistrari(flux_, inceput, Fisier());
        TInregistrare inregistrare;
        if (!inregistrari.Urmatoarea(inregistrare) || inregistrare.Tip != Tip::Bof)
            FisierDeteriorat(Fisier(), QStringLiteral("foaia \"%1\" nu incepe la octetul %2 al "
                                                      "registrului, unde o arata acesta")
                                           .arg(numeFoi_[index])
                                           .arg(inceput));
        TFoaieCitita foaie;
        // A chart drawn on the sheet is a sheet of its own inside it, between its BOF and EOF.
        int adancime = 1;
        // The cell of a formula whose text result comes in the STRING record after it.
        std::optional<std::pair<quint16, quint16>> formulaText;
        while (adancime > 0 && inregistrari.Urmatoarea(inregistrare)) {
            if (inregistrare.Tip == Tip::Bof)
                ++adancime;
            else if (inregistrare.Tip == Tip::Eof)
                --adancime;
            else if (adancime == 1)
                CitesteCelule(inregistrari, inregistrare, foaie, formulaText);
        }
        return foaie;
    }

private:
    void CitesteGlobalele() {
        TInregistrari inregistrari(flux_, 0, Fisier());
        TInregistrare inregistrare;
        if (!inregistrari.Urmatoarea(inregistrare) || inregistrare.Tip != Tip::Bof)
            FisierDeteriorat(Fisier(), QStringLiteral("inceputul registrului lipseste"));
        versiune_ = TCursor(inregistrare, Fisier()).Scurt();
        if (versiune_ != Biff8 && versiune_ != Biff5)
            FisierDeteriorat(Fisier(), QStringLiteral("registrul are versiunea 0x%1, pe care nu o "
                                                      "citesc: salvati-l ca Excel 97-2003")
                                           .arg(versiune_, 4, 16, QChar(u'0')));
        std::vector<quint16> formatXf;
        QHash<int, QString> formate;
        while (inregistrari.Urmatoarea(inregistrare) && inregistrare.Tip != Tip::Eof) {
            TCursor cursor(inregistrare, Fisier());
            switch (inregistrare.Tip) {
            case Tip::FilePass:
                // Everything after it is encrypted.
                throw Eroare(MesajFisierCuParola(Fisier()));
            case Tip::CodePage:
                pagina_ = DecodorPagina(cursor.Scurt());
                break;
            case Tip::DateMode:
                sistem1904_ = cursor.Scurt() != 0;
                break;
            case Tip::Format: {
                const quint16 index = cursor.Scurt();
                formate.insert(index, Text(cursor, true));
                break;
            }
            case Tip::Xf:
                cursor.Scurt();
                if (formatXf.size() < NumarMaximXf)
                    formatXf.push_back(cursor.Scurt());
                break;
            case Tip::Sst:
                CitesteTabelaDeTexte(inregistrari.CuContinuari(inregistrare));
                break;
            case Tip::BoundSheet: {
                const quint32 pozitie = cursor.Lung();
                cursor.Sari(2);
                const QString nume = versiune_ == Biff8 ? cursor.TextUnicode(true)
                                                        : cursor.TextOcteti(true, pagina_);
                AdaugaFoaia(nume.isEmpty() ? QStringLiteral("Foaia %1").arg(numeFoi_.size() + 1)
                                           : nume);
                pozitiiFoi_.push_back(pozitie);
                break;
            }
            default:
                break;
            }
        }
        for (const quint16 format : formatXf)
            feluri_.push_back(FelFormat(format, formate.value(format)));
    }

    // A FORMAT text (two-byte length in BIFF8, one byte in BIFF5) or a cell's text.
    QString Text(TCursor& cursor, bool format) {
        if (versiune_ == Biff8)
            return cursor.TextUnicode(false);
        return cursor.TextOcteti(format, pagina_);
    }

    void CitesteTabelaDeTexte(std::vector<TInregistrare> parti) {
        TCursor cursor(std::move(parti), Fisier());
        cursor.Lung();
        const quint32 unice = cursor.Lung();
        if (unice > NumarMaximTexte)
            FisierDeteriorat(Fisier(), QStringLiteral("tabela de texte anunta %1 texte, mai multe "
                                                      "decat %2")
                                           .arg(unice)
                                           .arg(NumarMaximTexte));
        // Every text takes at least three bytes.
        texte_.reserve(size_t(qMin<qint64>(unice, cursor.OctetiRamasi() / 3)));
        // A table that ends before the count it declared keeps the texts it has.
        for (quint32 i = 0; i < unice && cursor.OctetiRamasi() > 0; ++i)
            texte_.push_back(cursor.TextTabela());
    }

    TCelulaExcel Numar(quint16 xf, double valoare) const {
        return CelulaNumar(valoare, xf < feluri_.size() ? feluri_[xf] : TFelNumar::Numar,
                           sistem1904_);
    }

    void CitesteCelule(TInregistrari& inregistrari, const TInregistrare& inregistrare,
                       TFoaieCitita& foaie,
                       std::optional<std::pair<quint16, quint16>>& formulaText) {
        using TTip = TCelulaExcel::TTip;
        if (inregistrare.Tip == Tip::String) {
            TCursor cursor(inregistrari.CuContinuari(inregistrare), Fisier());
            const QString text = Text(cursor, false);
            if (formulaText)
                foaie.Pune(formulaText->first, formulaText->second, TCelulaExcel::DinText(text));
            formulaText.reset();
            return;
        }
        TCursor cursor(inregistrare, Fisier());
        switch (inregistrare.Tip) {
        case Tip::Dimensions:
            VerificaDimensiunile(cursor);
            return;
        case Tip::MulRk: {
            formulaText.reset();
            if (inregistrare.Date.size() < 6 || (inregistrare.Date.size() - 6) % 6 != 0)
                FisierDeteriorat(Fisier(), QStringLiteral("inregistrarea MULRK de la octetul %1 "
                                                          "are %2 octeti")
                                               .arg(inregistrare.Pozitie)
                                               .arg(inregistrare.Date.size()));
            const quint16 rand = cursor.Scurt();
            const quint16 prima = cursor.Scurt();
            for (qsizetype i = 0; i < (inregistrare.Date.size() - 6) / 6; ++i) {
                const quint16 xf = cursor.Scurt();
                foaie.Pune(rand, prima + i, Numar(xf, ValoareRk(cursor.Lung())));
            }
            return;
        }
        case Tip::Number:
        case Tip::Rk:
        case Tip::LabelSst:
        case Tip::Label:
        case Tip::RString:
        case Tip::BoolErr:
        case Tip::Formula:
            break;
        default:
            return;
        }
        formulaText.reset();
        const quint16 rand = cursor.Scurt();
        const quint16 coloana = cursor.Scurt();
        const quint16 xf = cursor.Scurt();
        TCelulaExcel celula;
        switch (inregistrare.Tip) {
        case Tip::Number:
            celula = Numar(xf, cursor.Real());
            break;
        case Tip::Rk:
            celula = Numar(xf, ValoareRk(cursor.Lung()));
            break;
        case Tip::LabelSst: {
            const quint32 index = cursor.Lung();
            celula = index < texte_.size() ? TCelulaExcel::DinText(texte_[index])
                                           : TCelulaExcel::CuTip(TTip::Nepreluabila);
            break;
        }
        case Tip::Label:
        case Tip::RString:
            celula = TCelulaExcel::DinText(Text(cursor, false));
            break;
        case Tip::BoolErr: {
            const quint8 valoare = cursor.Octet();
            celula = cursor.Octet() ? TCelulaExcel::CuTip(TTip::Eroare)
                                    : TCelulaExcel::DinText(TextBoolean(valoare != 0));
            break;
        }
        case Tip::Formula: {
            // The result: a double, or a kind of value marked by 0xFFFF in its last two bytes.
            quint8 rezultat[8];
            for (quint8& octet : rezultat)
                octet = cursor.Octet();
            if (rezultat[6] != 0xFF || rezultat[7] != 0xFF) {
                const double valoare = qFromLittleEndian<double>(rezultat);
                celula = Numar(xf, valoare);
            } else if (rezultat[0] == 0) {
                formulaText.emplace(rand, coloana);
            } else if (rezultat[0] == 1) {
                celula = TCelulaExcel::DinText(TextBoolean(rezultat[2] != 0));
            } else if (rezultat[0] == 2) {
                celula = TCelulaExcel::CuTip(TTip::Eroare);
            }
            break;
        }
        default:
            break;
        }
        foaie.Pune(rand, coloana, celula);
    }

    // The used range the sheet declares: beyond the format's limits, the file is damaged.
    void VerificaDimensiunile(TCursor& cursor) {
        quint32 primulRand, ultimulRand;
        if (versiune_ == Biff8) {
            primulRand = cursor.Lung();
            ultimulRand = cursor.Lung();
        } else {
            primulRand = cursor.Scurt();
            ultimulRand = cursor.Scurt();
        }
        const quint16 primaColoana = cursor.Scurt();
        const quint16 ultimaColoana = cursor.Scurt();
        if (ultimulRand > RanduriBiff8 || ultimaColoana > ColoaneBiff || primulRand > ultimulRand ||
            primaColoana > ultimaColoana)
            FisierDeteriorat(Fisier(), QStringLiteral("dimensiunile foii de calcul sunt gresite "
                                                      "sau prea mari: randurile %1-%2, coloanele "
                                                      "%3-%4")
                                           .arg(primulRand)
                                           .arg(ultimulRand)
                                           .arg(primaColoana)
                                           .arg(ultimaColoana));
    }

    QByteArray flux_;
    quint16 versiune_ = Biff8;
    bool sistem1904_ = false;
    QStringDecoder pagina_;
    // How the numbers of each cell format are shown, by the format's index.
    std::vector<TFelNumar> feluri_;
    std::vector<QString> texte_;
    std::vector<quint32> pozitiiFoi_;
};
} // namespace

std::unique_ptr<TRegistruDeCalcul> DeschideXls(const QString& fisier, QByteArray continut) {
    return std::make_unique<TRegistruXls>(fisier, std::move(continut));
}
