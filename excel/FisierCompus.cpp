/*
 * Parses an OLE compound file held in memory. The constructor checks the 512-byte header and loads
 * the sector allocation table from the sectors that the header and its index chain list. It then
 * reads the directory and collects the entries directly under the root by walking their left and
 * right links. Are and Flux look a stream up by name among those root entries. Flux gathers the
 * stream's bytes through full sectors and the allocation table, or, for streams under 4096 bytes,
 * through 64-byte mini sectors and the mini table. Every failed check ends in Deteriorat, which
 * never returns.
 */
#include "excel/FisierCompus.h"

#include "excel/Cititoare.h"

#include <QtEndian>
#include <limits>

namespace {
// The header takes the first 512 bytes, ahead of sector 0.
constexpr qint64 MarimeAntet = 512;
// Marks the last sector of a chain in the allocation and mini tables.
constexpr quint32 SfarsitLant = 0xFFFFFFFE;
// Marks an absent child, left or right link in a directory entry.
constexpr quint32 FaraIntrare = 0xFFFFFFFF;
constexpr int MarimeIntrare = 128;
constexpr int MarimeMiniSector = 64;
// Streams shorter than this live in the mini stream, in 64-byte sectors.
constexpr quint64 LimitaMiniFlux = 4096;
constexpr int IntrariDifatInAntet = 109;

// The kinds of directory entry this reader needs.
constexpr quint8 IntrareFlux = 2;
constexpr quint8 IntrareRadacina = 5;

quint16 Scurt(QByteArrayView date, qsizetype pozitie) {
    return qFromLittleEndian<quint16>(date.data() + pozitie);
}

quint32 Lung(QByteArrayView date, qsizetype pozitie) {
    return qFromLittleEndian<quint32>(date.data() + pozitie);
}

// Splits the bytes into little-endian 32-bit words and drops trailing bytes that do not fill a
// word, so 10 bytes give 2 words.
std::vector<quint32> Intregi(QByteArrayView date) {
    std::vector<quint32> intregi(size_t(date.size() / 4));
    for (size_t i = 0; i < intregi.size(); ++i)
        intregi[i] = Lung(date, qsizetype(i * 4));
    return intregi;
}
} // namespace

TFisierCompus::TFisierCompus(QByteArray date, const QString& fisier)
    : date_(std::move(date))
    , fisier_(fisier) {
    if (date_.size() < MarimeAntet)
        Deteriorat(QStringLiteral("antetul fisierului compus este incomplet"));
    // Offsets 28, 30 and 32 hold the byte-order mark and the powers of two of the sector and
    // mini-sector sizes. Only 512- or 4096-byte sectors and 64-byte mini sectors are accepted.
    const quint16 ordine = Scurt(date_, 28);
    const quint16 putereSector = Scurt(date_, 30);
    const quint16 putereMiniSector = Scurt(date_, 32);
    if (ordine != 0xFFFE || (putereSector != 9 && putereSector != 12) || putereMiniSector != 6)
        Deteriorat(QStringLiteral("antetul fisierului compus este gresit"));
    // For the sector count below: 512-byte sectors and a 2148-byte file give 2147/512 = 4 sectors,
    // the last one only 100 bytes long.
    marimeSector_ = 1 << putereSector;
    // The header fills the whole first sector; a last sector cut short still counts.
    sectoare_ = quint32((date_.size() - 1) / marimeSector_);
    // The table must be loaded before the directory, because the directory's sectors are found by
    // following it.
    CitesteTabela();
    CitesteDirectorul();
}

void TFisierCompus::Deteriorat(const QString& detaliu) const {
    FisierDeteriorat(fisier_, detaliu);
}

quint32 TFisierCompus::Intreg(qint64 pozitie) const {
    return Lung(date_, qsizetype(pozitie));
}

QByteArrayView TFisierCompus::Sector(quint32 sector) const {
    // Sector n starts at (n+1) sector sizes because the header takes the first slot. The last
    // sector is sliced only to the file's end, so a short one yields fewer bytes.
    const qint64 inceput = (qint64(sector) + 1) * marimeSector_;
    return QByteArrayView(date_).sliced(inceput,
                                        qMin<qint64>(marimeSector_, date_.size() - inceput));
}

QByteArray TFisierCompus::Lant(quint32 primul, qint64 necesar, const QString& ce) const {
    QByteArray rezultat;
    quint32 pasi = 0;
    for (quint32 sector = primul; sector != SfarsitLant && rezultat.size() < necesar;
         sector = tabela_[sector]) {
        // Each sector number is checked against both the file's sector count and the table's
        // length before it is read or used as the next index.
        if (sector >= sectoare_ || sector >= tabela_.size())
            Deteriorat(
                QStringLiteral("%1 trece prin sectorul %2, care nu exista").arg(ce).arg(sector));
        // A chain cannot be longer than the file has sectors, unless it runs in a circle.
        if (++pasi > sectoare_)
            Deteriorat(QStringLiteral("%1 se inchide in cerc").arg(ce));
        rezultat.append(Sector(sector));
    }
    return rezultat;
}

void TFisierCompus::CitesteTabela() {
    // Offset 44 holds how many sectors the allocation table spans; zero, or more sectors than the
    // file has, is refused.
    const quint32 sectoareTabela = Intreg(44);
    if (sectoareTabela == 0 || sectoareTabela > sectoare_)
        Deteriorat(QStringLiteral("tabela de alocare anunta %1 sectoare").arg(sectoareTabela));
    // The sectors of the table: the first 109 listed in the header, the rest in a chain of
    // index sectors whose last entry points to the next one.
    std::vector<quint32> sectoareTabelei;
    for (int i = 0; i < IntrariDifatInAntet && sectoareTabelei.size() < sectoareTabela; ++i)
        sectoareTabelei.push_back(Intreg(76 + 4 * i));
    // Offset 68 holds the first index sector of the chain that lists the table sectors beyond the
    // header's 109.
    quint32 index = Intreg(68);
    // pasi bounds this walk by the sector count, so a looping chain of index sectors is refused
    // instead of spinning forever.
    for (quint32 pasi = 0; sectoareTabelei.size() < sectoareTabela; ++pasi) {
        if (index >= sectoare_ || pasi >= sectoare_)
            Deteriorat(QStringLiteral("lista sectoarelor tabelei de alocare este gresita"));
        const std::vector<quint32> intrari = Intregi(Sector(index));
        if (intrari.empty())
            Deteriorat(QStringLiteral("lista sectoarelor tabelei de alocare este gresita"));
        // The last word of each index sector links to the next index sector, so only the words
        // before it are table sectors.
        for (size_t i = 0; i + 1 < intrari.size() && sectoareTabelei.size() < sectoareTabela; ++i)
            sectoareTabelei.push_back(intrari[i]);
        index = intrari.back();
    }
    for (const quint32 sector : sectoareTabelei) {
        if (sector >= sectoare_)
            Deteriorat(QStringLiteral("tabela de alocare a fisierului compus este gresita"));
        const std::vector<quint32> intrari = Intregi(Sector(sector));
        // Table sectors are appended in order, so tabela_[n] is the sector that follows sector n
        // in its chain.
        tabela_.insert(tabela_.end(), intrari.begin(), intrari.end());
    }
}

void TFisierCompus::CitesteDirectorul() {
    // The directory chain starts at the sector given at offset 48 and is read whole, up to its end
    // marker.
    const QByteArray director =
        Lant(Intreg(48), std::numeric_limits<qint64>::max(), QStringLiteral("directorul"));
    // 512-byte sectors mean a version 3 file, the only kind whose 64-bit size field is cut to its
    // low half.
    const bool versiune3 = marimeSector_ == 512;
    for (qsizetype pozitie = 0; pozitie + MarimeIntrare <= director.size();
         pozitie += MarimeIntrare) {
        const QByteArrayView intrare = QByteArrayView(director).sliced(pozitie, MarimeIntrare);
        TIntrare citita;
        // The name's length counts its closing zero; a longer name than its 64 bytes would
        // reach into the next fields.
        const quint16 lungime = Scurt(intrare, 64);
        if (lungime > 64 || lungime % 2 != 0)
            Deteriorat(QStringLiteral("intrarea %1 a directorului are un nume de %2 octeti")
                           .arg(intrari_.size())
                           .arg(lungime));
        // Two bytes per UTF-16 unit, less the closing zero: a length of 10 gives 4 characters, and
        // 0 gives an empty name.
        const int caractere = qMax(0, lungime / 2 - 1);
        citita.Nume.resize(caractere);
        for (int i = 0; i < caractere; ++i)
            citita.Nume[i] = QChar(Scurt(intrare, 2 * i));
        citita.Tip = quint8(intrare[66]);
        citita.Stanga = Lung(intrare, 68);
        citita.Dreapta = Lung(intrare, 72);
        citita.Copil = Lung(intrare, 76);
        citita.PrimulSector = Lung(intrare, 116);
        // Version 3 files leave the high half of the size undefined.
        citita.Marime =
            versiune3 ? Lung(intrare, 120) : qFromLittleEndian<quint64>(intrare.data() + 120);
        intrari_.push_back(citita);
    }
    // Entry 0 must be the root storage, because its child link starts the walk below.
    if (intrari_.empty() || intrari_[0].Tip != IntrareRadacina)
        Deteriorat(QStringLiteral("directorul fisierului compus nu incepe cu radacina"));
    // The top storage's entries form a tree through their left and right links.
    std::vector<bool> vazute(intrari_.size());
    // An explicit stack walks the tree and each entry may be reached only once. A link back to a
    // seen entry, or one past the directory, is refused rather than looping.
    std::vector<quint32> deVazut{intrari_[0].Copil};
    while (!deVazut.empty()) {
        const quint32 index = deVazut.back();
        deVazut.pop_back();
        if (index == FaraIntrare)
            continue;
        if (index >= intrari_.size() || vazute[index])
            Deteriorat(QStringLiteral("legaturile directorului fisierului compus sunt gresite"));
        vazute[index] = true;
        // radacina_ is filled in walk order, not in name order.
        radacina_.push_back(index);
        deVazut.push_back(intrari_[index].Stanga);
        deVazut.push_back(intrari_[index].Dreapta);
    }
}

// Returns the first stream entry under the root whose name matches regardless of case; storages
// and other kinds of entry are passed over.
const TFisierCompus::TIntrare* TFisierCompus::Intrarea(const QString& nume) const {
    for (const quint32 index : radacina_)
        if (intrari_[index].Tip == IntrareFlux &&
            intrari_[index].Nume.compare(nume, Qt::CaseInsensitive) == 0)
            return &intrari_[index];
    return nullptr;
}

bool TFisierCompus::Are(const QString& nume) const {
    return Intrarea(nume) != nullptr;
}

QByteArray TFisierCompus::Flux(const QString& nume) const {
    const TIntrare* intrare = Intrarea(nume);
    if (!intrare)
        Deteriorat(QStringLiteral("lipseste fluxul %1").arg(nume));
    const QString ce = QStringLiteral("fluxul %1").arg(nume);
    // A size larger than the whole file is refused before any chain is followed, which bounds
    // every read below.
    if (intrare->Marime > quint64(date_.size()))
        Deteriorat(QStringLiteral("%1 anunta %2 octeti, mai mult decat are fisierul")
                       .arg(ce)
                       .arg(intrare->Marime));
    const qint64 marime = qint64(intrare->Marime);
    QByteArray flux;
    // Sizes of 4096 and up use full sectors and the main allocation table.
    if (intrare->Marime >= LimitaMiniFlux) {
        flux = Lant(intrare->PrimulSector, marime, ce);
    } else {
        // Small streams: 64-byte sectors inside the mini stream, which the root's chain holds,
        // chained by the mini table.
        const TIntrare& radacina = intrari_[0];
        if (radacina.Marime > quint64(date_.size()))
            Deteriorat(QStringLiteral("fluxul mic anunta %1 octeti, mai mult decat are fisierul")
                           .arg(radacina.Marime));
        const QByteArray mini =
            Lant(radacina.PrimulSector, qint64(radacina.Marime), QStringLiteral("fluxul mic"));
        // The mini table is a main-table chain that starts at the sector given at offset 60, read
        // for as many sectors as offset 64 gives.
        const std::vector<quint32> tabelaMini = Intregi(
            Lant(Intreg(60), qint64(Intreg(64)) * marimeSector_, QStringLiteral("tabela mica")));
        // Only mini sectors wholly inside both the read mini stream and its announced size count:
        // a 1000-byte root stream gives 15.
        const quint32 sectoareMini =
            quint32(qMin<qint64>(mini.size(), qint64(radacina.Marime)) / MarimeMiniSector);
        quint32 pasi = 0;
        for (quint32 sector = intrare->PrimulSector; sector != SfarsitLant && flux.size() < marime;
             sector = tabelaMini[sector]) {
            if (sector >= sectoareMini || sector >= tabelaMini.size())
                Deteriorat(QStringLiteral("%1 trece prin sectorul mic %2, care nu exista")
                               .arg(ce)
                               .arg(sector));
            if (++pasi > sectoareMini)
                Deteriorat(QStringLiteral("%1 se inchide in cerc").arg(ce));
            // Mini sector n is bytes n*64 to n*64+63 of the mini stream; the range check above
            // keeps the slice inside it.
            flux.append(QByteArrayView(mini).sliced(qsizetype(sector) * MarimeMiniSector,
                                                    MarimeMiniSector));
        }
    }
    // A chain that ends before the announced size is refused. A longer one is cut to the size,
    // since its last sector is read whole.
    if (flux.size() < marime)
        Deteriorat(QStringLiteral("%1 are %2 octeti din cei %3 anuntati")
                       .arg(ce)
                       .arg(flux.size())
                       .arg(marime));
    flux.truncate(marime);
    return flux;
}
