/*
 * Writes a list, as its grid shows it, to an .xlsx workbook or a CSV file. All the IzveziListu and
 * NapuniLabeleFiltera forms end in izvezi, which asks for the format and the file name and reports
 * errors; IzveziUExcel and IzveziUCSV can also be called directly and then throw to the caller.
 * Both writers take their columns from koloneSaPoljem, which fixes the kind of each column once,
 * and then choose the output of each value by that kind. Radna owns the workbook and deletes its
 * file unless zatvori succeeds.
 */
#include "ui/izvoz/modExcel.h"

#include "core/Cp1250.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/TehnickaGreska.h"
#include "data/modFont.h"
#include "ui/dijalozi/Izbori.h"
#include "ui/report/modStampa.h"

#include <xlsxwriter.h>
#include <QDesktopServices>
#include <QFile>
#include <QLocale>
#include <QUrl>

namespace zorel::modExcel {
namespace {

namespace msf = modStandardneFunkcije;

const QString kIzvorIzvozExcel = QStringLiteral("modExcel");

// The replaceable opener lives in a function-local static, so it is constructed at first use and
// can be set at any time during start-up.
Otvaranje& otvaranje() {
    static Otvaranje o;
    return o;
}

enum class VrstaIzvozExcel { Tekst, Datum, Logicka, Broj, Ostalo };

bool jeTekstIzvozExcel(int tip) {
    return tip == AdoTip::adChar || tip == AdoTip::adVarChar || tip == AdoTip::adLongVarChar ||
           tip == AdoTip::adVarWChar || tip == AdoTip::adLongVarWChar;
}

// The kind depends on the field's declared type, not on its values, so a whole column is treated
// alike. Types not listed here and not textual become Ostalo, where the writers look at each
// value.
VrstaIzvozExcel vrstaPoljaIzvozExcel(int tip) {
    switch (tip) {
        case AdoTip::adDate:
        case AdoTip::adDBDate:
        case AdoTip::adDBTimeStamp:
            return VrstaIzvozExcel::Datum;
        case AdoTip::adBoolean:
            return VrstaIzvozExcel::Logicka;
        case AdoTip::adSmallInt:
        case AdoTip::adInteger:
        case AdoTip::adDouble:
        case AdoTip::adCurrency:
        case AdoTip::adTinyInt:
        case AdoTip::adBigInt:
            return VrstaIzvozExcel::Broj;
        default:
            return jeTekstIzvozExcel(tip) ? VrstaIzvozExcel::Tekst : VrstaIzvozExcel::Ostalo;
    }
}

bool jeNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Dates leave as text in day, month, year order, such as 05.03.2024, in both formats; the time of
// day is dropped.
QString datumIzvozExcel(const QVariant& v) {
    return msf::DajDatumPolja(v).date().toString(QStringLiteral("dd.MM.yyyy"));
}

// Fields that are not stored as bool count as true for any non-zero number, so both 1 and -1 are
// exported as 1.
bool istina(const QVariant& v) {
    return v.typeId() == QMetaType::Bool ? v.toBool() : v.toDouble() != 0;
}

// A grid column that writes values: visible, bound to a field the list has.
struct Kolona {
    int pozicija;  // in the grid, from 0: the sheet column
    int polje;     // index in the list
    VrstaIzvozExcel vrsta;
};

// Picks the columns that carry data and keeps two indexes for each. With three grid columns of
// which the second is hidden, the result holds positions 0 and 2: the workbook leaves sheet column
// 1 empty, while the CSV writer ignores the position and puts the two fields side by side. Unbound
// columns and fields the list lacks are passed over.
std::vector<Kolona> koloneSaPoljem(const RecordSet& rs, const modRs::KoloneGrida& kolone) {
    std::vector<Kolona> r;
    for (int i = 0; i < kolone.size(); ++i) {
        const modRs::KolonaGrida& k = kolone[i];
        if (!k.vidljiva || k.polje.isEmpty()) continue;
        const int p = rs.indeksPolja(k.polje);
        if (p < 0) continue;
        r.push_back({i, p, vrstaPoljaIzvozExcel(rs.definicija(p).tip)});
    }
    return r;
}

bool imaRedova(const RecordSet& rs) { return rs.IsOpen() && rs.RecordCount() > 0; }

void izvezi(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& naslov,
            const RecordSet& labele) {
    // Checked before any question, so the user is not asked for a format and a file when there is
    // nothing to write.
    if (!imaRedova(rs)) return;
    izbori::Opcije& o = izbori::opcije();
    o.lngBrojOpcija = 2;
    o.strNaziv1 = QStringLiteral("MS Excel");
    o.strNaziv2 = QStringLiteral("CSV fajl");
    // The close box leaves lngOpcija as it was; here it must not repeat the previous answer.
    o.lngOpcija = 0;
    izbori::Prikazi(o);
    // A file that cannot be written (a folder that does not exist, a name that is a path) is
    // reported; the list stays as it is.
    try {
        if (o.lngOpcija == 1) {
            // An empty path ends the export without a message. The title and the description lines
            // go only into the workbook; the CSV file has no place for them.
            const QString put = msf::IzaberiNoviExcelFajl(QStringLiteral("xlsx"));
            if (!put.isEmpty()) IzveziUExcel(rs, kolone, naslov, put, labele);
        } else if (o.lngOpcija == 2) {
            const QString put = msf::IzaberiNoviExcelFajl(QStringLiteral("csv"));
            if (!put.isEmpty()) IzveziUCSV(rs, kolone, put);
        }
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorIzvozExcel, QStringLiteral("IzveziListu"));
    }
}

// ---- The workbook

class Radna {
  public:
    explicit Radna(const QString& putanja) : putanja_(putanja) {
        lxw_workbook_options opcije{};
        // In this mode the library writes a row out as soon as a later one begins, so cells must
        // be written from the top row down; a return to an earlier row is not possible.
        opcije.constant_memory = LXW_TRUE;
        const QByteArray ime = QFile::encodeName(putanja);
        wb_ = workbook_new_opt(ime.constData(), &opcije);
        if (!wb_)
            throw TehnickaGreska(kIzvorIzvozExcel, QStringLiteral("Fajl nije upisan: "), putanja);
        ws_ = workbook_add_worksheet(wb_, nullptr);
    }
    // A workbook left unfinished by an error is not left behind.
    ~Radna() {
        if (!wb_) return;
        // workbook_close is also what frees the workbook, so it is called even here, and the file
        // it produces is then removed.
        workbook_close(wb_);
        QFile::remove(putanja_);
    }
    void zatvori() {
        const lxw_error e = workbook_close(wb_);
        // The library frees the workbook even when closing fails. Clearing the pointer before the
        // check keeps the destructor from closing it a second time when the exception below leaves
        // the function.
        wb_ = nullptr;
        if (e == LXW_NO_ERROR) return;
        QFile::remove(putanja_);
        throw TehnickaGreska(kIzvorIzvozExcel, QStringLiteral("Fajl nije upisan: "),
                             putanja_ + QStringLiteral(" (") + QString::fromUtf8(lxw_strerror(e)) +
                                 QLatin1Char(')'));
    }
    lxw_format* format() { return workbook_add_format(wb_); }
    lxw_worksheet* list() const { return ws_; }

    void tekst(int red, int kolona, const QString& t, lxw_format* f = nullptr) {
        // Excel holds at most 32767 characters in a cell.
        const QByteArray u = t.left(32767).toUtf8();
        proveri(worksheet_write_string(ws_, red, kolona, u.constData(), f));
    }
    void broj(int red, int kolona, double d) {
        proveri(worksheet_write_number(ws_, red, kolona, d, nullptr));
    }
    void spoji(int red, int od, int doKolone, const QString& t, lxw_format* f) {
        const QByteArray u = t.left(32767).toUtf8();
        proveri(worksheet_merge_range(ws_, red, od, red, doKolone, u.constData(), f));
    }
    // Turns a library error code into an exception, for instance for a row beyond the sheet's
    // limit. The exception unwinds through Radna's destructor, so no partial workbook remains.
    void proveri(lxw_error e) {
        if (e != LXW_NO_ERROR)
            throw TehnickaGreska(
                kIzvorIzvozExcel, QString(),
                QString::fromUtf8(lxw_strerror(e)) + QStringLiteral(": ") + putanja_);
    }

  private:
    QString putanja_;
    lxw_workbook* wb_ = nullptr;
    lxw_worksheet* ws_ = nullptr;
};

// ---- CSV

// Letters outside the code page come out as "?".
QByteArray uKodnuStranu(const QString& linija) { return Cp1250::kodiraj(linija); }

}  // namespace

void postaviOtvaranje(Otvaranje f) { otvaranje() = std::move(f); }

void IzveziListu(const RecordSet& rs, const modRs::KoloneGrida& kolone, const QString& naslov,
                 const RecordSet& labele) {
    izvezi(rs, kolone, naslov, labele);
}

void IzveziListu(const QTableView* grid, const QString& naslov, const RecordSet& labele) {
    izvezi(modRs::PrikazaniRedovi(grid), modRs::Kolone(grid), naslov, labele);
}

void IzveziUExcel(const RecordSet& lista, const modRs::KoloneGrida& kolone, const QString& naslov,
                  const QString& putanja, const RecordSet& labele) {
    // The workbook is complete and closed before the question appears; if writing throws, the
    // question is never asked.
    UpisiExcel(lista, kolone, naslov, putanja, labele);
    if (modOpsti::PrikaziPoruku(3, 3, QStringLiteral("Excel"),
                                QStringLiteral("Zelite li da otvorite Excel fajl ?")) !=
        modOpsti::IzlazDa)
        return;
    if (otvaranje())
        otvaranje()(putanja);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(putanja));
}

void UpisiExcel(const RecordSet& lista, const modRs::KoloneGrida& kolone, const QString& naslov,
                const QString& putanja, const RecordSet& labele) {
    RecordSet rs = lista;
    Radna r(putanja);
    lxw_worksheet* ws = r.list();

    // Formats belong to the workbook and are freed with it, so they must not be used after
    // zatvori.
    lxw_format* fNaslov = r.format();
    format_set_bold(fNaslov);
    format_set_font_size(fNaslov, 16);
    lxw_format* fLabela = r.format();
    format_set_bold(fLabela);
    lxw_format* fZaglavlje = r.format();
    format_set_bold(fZaglavlje);
    format_set_text_wrap(fZaglavlje);
    format_set_font_size(fZaglavlje, 10);

    // The library counts rows and columns from 0 (row 1 is the sheet's row 2). The title in
    // C2:J2, description lines from row 5, the header after one empty row, the data after
    // another.
    worksheet_set_row(ws, 1, 30, nullptr);
    r.spoji(1, 2, 9, modFont::ZaPrikaz(naslov), fNaslov);
    int n = 0;
    // The description lines are optional: a closed or empty set leaves n at 0 and the header moves
    // up.
    if (imaRedova(labele)) {
        RecordSet l = labele;
        const int iLabela = l.indeksPolja(QStringLiteral("Labela"));
        const int iTekst = l.indeksPolja(QStringLiteral("Tekst"));
        for (l.MoveFirst(); !l.Eof(); l.MoveNext(), ++n) {
            const int red = 4 + n;
            r.spoji(red, 0, 1, modFont::ZaPrikaz(msf::DajTekstPolja(l.value(iLabela))), fLabela);
            r.spoji(red, 2, 9, modFont::ZaPrikaz(msf::DajTekstPolja(l.value(iTekst))), nullptr);
        }
    }
    // Counted from 0: without description lines the header is in row 3 and the data start in row
    // 5. With two lines, in rows 4 and 5, row 6 stays empty, the header is in row 7 and the data
    // start in row 9.
    const int zaglavlje = n == 0 ? 3 : n + 5;
    worksheet_set_row(ws, zaglavlje, 24, nullptr);
    // The header covers every grid column, so the sheet positions match the grid; a hidden column
    // gets an empty formatted cell instead of its caption.
    for (int i = 0; i < kolone.size(); ++i) {
        if (kolone[i].vidljiva)
            r.tekst(zaglavlje, i, modFont::ZaPrikaz(kolone[i].naslov), fZaglavlje);
        else
            r.proveri(worksheet_write_blank(ws, zaglavlje, i, fZaglavlje));
    }

    const std::vector<Kolona> kol = koloneSaPoljem(rs, kolone);
    // Longest text seen per entry of kol, gathered while the rows are streamed, because written
    // rows cannot be read back for the widths.
    std::vector<qsizetype> najduzi(kol.size(), 0);
    int red = zaglavlje + 2;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++red) {
        for (std::size_t k = 0; k < kol.size(); ++k) {
            const QVariant v = rs.value(kol[k].polje);
            // A null value writes no cell at all, which keeps it distinct from zero.
            if (jeNull(v)) continue;
            const int c = kol[k].pozicija;
            switch (kol[k].vrsta) {
                case VrstaIzvozExcel::Datum:
                    r.tekst(red, c, datumIzvozExcel(v));
                    break;
                case VrstaIzvozExcel::Logicka:
                    r.broj(red, c, istina(v) ? 1 : 0);
                    break;
                case VrstaIzvozExcel::Broj: {
                    // A value that does not convert to a number is kept as text rather than
                    // written as 0.
                    bool ok = false;
                    const double broj = v.toDouble(&ok);
                    if (ok)
                        r.broj(red, c, broj);
                    else
                        r.tekst(red, c, v.toString());
                    break;
                }
                case VrstaIzvozExcel::Tekst: {
                    const QString t = v.toString();
                    najduzi[k] = std::max(najduzi[k], t.size());
                    r.tekst(red, c, t);
                    break;
                }
                case VrstaIzvozExcel::Ostalo:
                    // A string is excluded even if it looks like a number, so a value such as
                    // "007" keeps its zeros.
                    if (v.canConvert<double>() && v.typeId() != QMetaType::QString)
                        r.broj(red, c, v.toDouble());
                    else
                        r.tekst(red, c, v.toString());
                    break;
            }
        }
    }

    for (std::size_t k = 0; k < kol.size(); ++k) {
        const int c = kol[k].pozicija;
        // Text columns fit the longer of caption and longest value plus 2, up to 255, the widest
        // column Excel allows: a caption of 5 and a longest value of 18 characters give 20. Other
        // kinds get a fixed 12. Widths are kept apart from the rows, so setting them after the
        // data is allowed.
        double sirina = 12;
        if (kol[k].vrsta == VrstaIzvozExcel::Tekst)
            sirina =
                double(std::min<qsizetype>(std::max(kolone[c].naslov.size(), najduzi[k]) + 2, 255));
        r.proveri(worksheet_set_column(ws, c, c, sirina, nullptr));
    }
    // Needed on the successful path: a Radna destroyed without it deletes its file.
    r.zatvori();
}

// Inner quotes are doubled before the outer pair is added, since the reverse order would double
// the outer ones too. The value a"b;c becomes "a""b;c".
QString PoljeCSV(const QString& vrednost) {
    const bool navodi = vrednost.contains(u';') || vrednost.contains(u'"') ||
                        vrednost.contains(u'\r') || vrednost.contains(u'\n');
    if (!navodi) return vrednost;
    QString r = vrednost;
    r.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + r + u'"';
}

void IzveziUCSV(const RecordSet& lista, const modRs::KoloneGrida& kolone, const QString& putanja) {
    RecordSet rs = lista;
    QFile f(putanja);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw TehnickaGreska(kIzvorIzvozExcel, QStringLiteral("Fajl nije upisan: "), putanja);
    QLocale broj;  // "##,##0.00" under the program's number settings
    // Clears the option that leaves out group separators, so thousands are grouped whatever the
    // default locale's setting.
    broj.setNumberOptions(broj.numberOptions() & ~QLocale::OmitGroupSeparator);
    const QString kraj = QStringLiteral("\r\n");

    const std::vector<Kolona> kol = koloneSaPoljem(rs, kolone);
    QString linija;
    for (std::size_t k = 0; k < kol.size(); ++k) {
        if (k) linija += u';';
        // The heading is the field's name in the record set, not the grid caption used in the
        // workbook.
        linija += PoljeCSV(rs.definicija(kol[k].polje).ime);
    }
    linija += kraj;
    QByteArray blok = uKodnuStranu(linija);

    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        linija.clear();
        for (std::size_t k = 0; k < kol.size(); ++k) {
            // The separator is added before the null check, so an empty value still holds its
            // place: a, null, b gives a;;b.
            if (k) linija += u';';
            const QVariant v = rs.value(kol[k].polje);
            if (jeNull(v)) continue;
            switch (kol[k].vrsta) {
                case VrstaIzvozExcel::Datum:
                    // Dates and the 0 or 1 of logical values cannot contain a separator or a
                    // quote, so they skip PoljeCSV.
                    linija += datumIzvozExcel(v);
                    break;
                case VrstaIzvozExcel::Logicka:
                    linija += istina(v) ? u'1' : u'0';
                    break;
                case VrstaIzvozExcel::Tekst:
                    linija += PoljeCSV(v.toString());
                    break;
                case VrstaIzvozExcel::Broj:
                case VrstaIzvozExcel::Ostalo: {
                    bool ok = false;
                    const double d = v.toDouble(&ok);
                    // Numbers get two decimals, whole ones included: with a decimal comma and a
                    // point for thousands, 1234.5 becomes 1.234,50 and 7 becomes 7,00. Values that
                    // are not numbers go out as text.
                    linija += PoljeCSV(ok ? broj.toString(d, 'f', 2) : v.toString());
                    break;
                }
            }
        }
        linija += kraj;
        blok += uKodnuStranu(linija);
        // Lines are gathered and written in blocks of about 64 KB, so memory use does not grow
        // with the length of the list.
        if (blok.size() >= (1 << 16)) {
            if (f.write(blok) != blok.size()) break;
            blok.clear();
        }
    }
    // Writes what is left in the last block. The flush is checked as well, because QFile buffers
    // its output and a full disk may show only then.
    if (f.write(blok) != blok.size() || !f.flush())
        throw TehnickaGreska(kIzvorIzvozExcel, QStringLiteral("Fajl nije upisan: "), putanja);
    f.close();
}

// Turns the header record and the note into the same kind of label set that IzveziListu accepts,
// so a document then follows the path of an ordinary list. With no item rows, nothing is exported,
// whatever the header holds.
void NapuniLabeleFiltera(const RecordSet& zaglavlje, const modRs::KoloneGrida& koloneZaglavlja,
                         const RecordSet& stavke, const modRs::KoloneGrida& koloneStavki,
                         const QString& naslov, const QString& napomena) {
    RecordSet labele = modStampa::LabeleDokumenta(zaglavlje, koloneZaglavlja, napomena, true);
    labele.zavrsiUcitavanje();
    izvezi(stavke, koloneStavki, naslov, labele);
}

// Reads columns and shown rows from the two grids and passes them on; the header values still come
// from zaglavlje, its grid giving only the columns.
void NapuniLabeleFiltera(const RecordSet& zaglavlje, const QTableView* gridZaglavlja,
                         const QTableView* gridStavki, const QString& naslov,
                         const QString& napomena) {
    NapuniLabeleFiltera(zaglavlje, modRs::Kolone(gridZaglavlja), modRs::PrikazaniRedovi(gridStavki),
                        modRs::Kolone(gridStavki), naslov, napomena);
}

}  // namespace zorel::modExcel
