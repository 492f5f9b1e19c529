/*
 * Turns a record set and the columns of an on-screen grid into a laid-out page model, then hands
 * that model to the viewer or to a printer. NapraviListu takes the report template, lets
 * rasporediSirine settle page orientation, column widths and type size, places the template's
 * objects by their names and lays out the rows. StampajListu wraps it with the choice of printer,
 * and the document functions first turn a header record into the numbered description lines that
 * the list prints. The current printer and three replaceable functions (printer choice, printing,
 * translation) are state shared by the whole module, without locking.
 */
#include "ui/report/modStampa.h"

#include "core/Modalno.h"
#include "core/Parametri.h"
#include "core/Zaokruzi.h"
#include "core/firme/clsKomitent.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/modFont.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/SirineListe.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/rptLista.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace zorel::modStampa {

using namespace report;

namespace {

// An empty function in these three means the built-in way: the Qt print dialog, printing through
// QPrinter, and no translation.
IzborStampaca izborStampaca_;
Stampanje stampanje_;
Prevod prevod_;
// Has a meaning only while stampacPostavljen_ is true; until then TrenutniStampac asks the system
// for its default printer.
QString trenutniStampac_;
bool stampacPostavljen_ = false;

// The texts that the original printed in its 7-bit fonts: code page, then YUSCII.
QString uYu(const QString& t) { return modFont::WinUYu(modFont::UnicodeUWin(t)); }

// Page positions are computed in doubles and rounded here once, at the end. A plain int cast would
// cut the fraction off and pull objects to the left.
int celo(double x) { return int(ZaokruziNaParno(x, 0)); }

// Lists 5, 7 and 8: a column belongs when its field occurs anywhere in the text.
bool uListi(const QString& lista, const QString& polje) {
    // The test for an empty field must come first: contains() finds an empty string in any text,
    // so a column without a field would otherwise belong to every list.
    return !polje.isEmpty() && lista.contains(polje, Qt::CaseInsensitive);
}

// The number after a prefix, 0 when the rest is not all digits.
int brojPosle(const QString& ime, qsizetype duzinaPrefiksa) {
    // With "lblTekst12" and a prefix of 8 the rest is "12" and the result 12; with "txtNaslov" and
    // 3 the rest is "Naslov" and the result 0. Callers take 0 to mean that the object is not one
    // of a numbered series.
    const QString rest = ime.mid(duzinaPrefiksa);
    if (rest.isEmpty()) return 0;
    for (QChar c : rest)
        if (!c.isDigit()) return 0;
    return rest.toInt();
}

// The legal person of the active firm: its "s_PL_Vidi" row, or a closed set.
RecordSet pravnoLice(QVariant* plIdIzlaz = nullptr) {
    const auto kom = QStringLiteral("s_Komitenti_Vidi");
    const auto pl = QStringLiteral("s_PL_Vidi");
    // Both procedures must be in the catalogue and the connection open before anything is run.
    // Otherwise the closed set goes back, so callers test IsOpen or read through a helper that
    // does.
    if (!KatalogProcedura::postoji(kom) || !KatalogProcedura::postoji(pl)) return {};
    if (!modBaza::cnBaza().isOpen()) return {};
    return PravnoLiceAktivneFirme(plIdIzlaz);
}

// Reads from the row the set stands on. A closed set, a missing field and a null all give an empty
// text, so the caller can write the result into an object without further tests.
QString tekstPoljaStampa(RecordSet& rs, const QString& ime) {
    if (!rs.IsOpen() || rs.indeksPolja(ime) < 0) return QString();
    const QVariant v = rs.value(ime);
    return v.isNull() ? QString() : v.toString();
}

// The first row of each line number 1 to 12.
struct OpisStampa {
    // Tells a line that was given with empty texts from a line that was not given: the first is
    // shown, the second is hidden.
    bool ima = false;
    QString labela;
    QString tekst;
};
std::array<OpisStampa, 13> opisi(const RecordSet& labele) {
    // Thirteen places, so that a line number is its own index; place 0 stays unused.
    std::array<OpisStampa, 13> r{};
    if (!labele.IsOpen() || labele.RecordCount() == 0) return r;
    RecordSet rs = labele;
    const int iRbr = rs.indeksPolja(QStringLiteral("Rbr"));
    const int iLab = rs.indeksPolja(QStringLiteral("Labela"));
    const int iTek = rs.indeksPolja(QStringLiteral("Tekst"));
    // Without line numbers no row can be placed. A missing Labela or Tekst column, in contrast,
    // just leaves that part of the line empty.
    if (iRbr < 0) return r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        const int n = rs.value(iRbr).toInt(&ok);
        // Skips a row whose number is unreadable or outside 1 to 12, and a row that repeats a
        // number already taken. With rows numbered 1, 2, 2, 13 the first two are kept.
        if (!ok || n < 1 || n > 12 || r[std::size_t(n)].ima) continue;
        OpisStampa& o = r[std::size_t(n)];
        o.ima = true;
        if (iLab >= 0) o.labela = rs.value(iLab).toString();
        if (iTek >= 0) o.tekst = rs.value(iTek).toString();
    }
    return r;
}

// A folder set to "?" counts as not set. The .bmp is tried first and wins when both files exist;
// an empty result means there is no logo to print.
QString logoFajl() {
    const QString folder = sesija().strSlikePath;
    if (folder.isEmpty() || folder == u"?") return QString();
    for (const char* ime : {"internilogo.bmp", "internilogo.jpg"}) {
        const QString f = QDir(folder).filePath(QString::fromLatin1(ime));
        if (QFileInfo::exists(f)) return f;
    }
    return QString();
}

// A function set by postaviStampanje takes over completely: no QPrinter is created, and its result
// is returned as the result of the printing.
bool stampajBezDijaloga(StranicaModel& model, const QString& stampac) {
    if (stampanje_) return stampanje_(model, stampac);
    const QPrinterInfo info = QPrinterInfo::printerInfo(stampac);
    QPrinter printer(info, QPrinter::HighResolution);
    return Crtac::stampaj(model, printer);
}

}  // namespace

// The public door to the same path, so that other callers also go through the function set by
// postaviStampanje.
bool StampajBezDijaloga(StranicaModel& model, const QString& stampac) {
    return stampajBezDijaloga(model, stampac);
}

// The order of the columns is part of the contract: rows are added by position as number, label,
// text, and LabeleDokumenta writes to positions 0, 1 and 2.
RecordSet NoviRsLabele() {
    return RecordSet::napravi({{QStringLiteral("Rbr"), AdoTip::adInteger, 4},
                               {QStringLiteral("Labela"), AdoTip::adVarWChar, 150},
                               {QStringLiteral("Tekst"), AdoTip::adVarWChar, 170}});
}

RecordSet SaPrvomLinijom(const RecordSet& linije, const QString& labela, const QString& tekst) {
    RecordSet l = NoviRsLabele();
    int rbr = 0;
    l.dodajRed({++rbr, labela, tekst});
    QVector<QVariant> red;
    for (RecordSet o = linije.Clone(); o.IsOpen() && !o.Eof(); o.MoveNext()) {
        o.uzmiRed(red);
        red[0] = ++rbr;
        l.dodajRed(red);
    }
    l.zavrsiUcitavanje();
    return l;
}

RecordSet LinijeSelekcije(const QString& labela, const QString& naziv, const QDate& od,
                          const QDate& do_) {
    RecordSet labele = NoviRsLabele();
    if (!naziv.isEmpty()) labele.dodajRed({1, labela, naziv});
    if (od.isValid() || do_.isValid()) {
        QString tekst;
        if (od.isValid())
            tekst = QStringLiteral(" Od: ") + od.toString(QStringLiteral("dd.MM.yyyy"));
        if (do_.isValid())
            tekst += QStringLiteral("  Do: ") + do_.toString(QStringLiteral("dd.MM.yyyy"));
        // Each part brings its own leading blanks to separate it from what stands before; trimming
        // removes those left at the front, for instance when only the end date is given.
        labele.dodajRed({2, QStringLiteral("Za razdoblje:"), tekst.trimmed()});
    }
    labele.zavrsiUcitavanje();
    return labele;
}

// The numbering is the grid's: 1 is right and 2 is centre. Any other number keeps the report's
// default alignment.
Poravnanje PoravnanjeIzGrida(int poravnanje) {
    switch (poravnanje) {
        case 0:
            return Poravnanje::Levo;
        case 1:
            return Poravnanje::Desno;
        case 2:
            return Poravnanje::Centar;
        default:
            return Poravnanje::Podrazumevano;
    }
}

namespace {

// What the column widths of a list print are fitted to.
struct KoloneListe {
    // The members here are references, so the struct must not outlive the call it is built for.
    // NapraviListu passes it as a temporary, which lives until rasporediSirine returns.
    const RecordSet& rs;
    const modRs::KoloneGrida& grid;
    const modRs::StampaGrida& stampa;
    const QString& prazne;  // the columns printed empty
    int kolona;             // the grid positions that can print
    // A column in uGridu takes a share of the page width; one in stampaKolone really prints. The
    // second test is stricter, since it also refuses columns of 60 units or less.
    std::function<bool(int)> uGridu, stampaKolone;
};

// A number is never cut on the page: a column the grid's proportions leave narrower than its
// widest text (a row's field whole, the longest word of its caption) gets that width and the
// others give way; when the page cannot hold them all it turns to landscape, then the rows' type
// steps down to 6 points. The widths stay in the grid's units at the page's first scale, and
// are the grid's own when every text has room.
void rasporediSirine(const KoloneListe& l, Izvestaj& r, bool& polozeno, int& pw,
                     std::vector<double>& sirine) {
    const modRs::KoloneGrida& grid = l.grid;
    double g = 0;
    for (int c = 0; c < l.kolona; ++c)
        if (l.uGridu(c)) g += grid[c].sirina;
    // With no width there is no scale to compute; the caller's widths, orientation and type size
    // stay as they were.
    if (g <= 0) return;
    // The field each grid column prints, as the rows' fields are placed.
    std::vector<int> poljeKolone(grid.size(), -1);
    const int polja = std::min<int>(int(l.stampa.polja().size()), rptLista::kPrikazanihPolja);
    for (int n = 1; n <= polja; ++n) {
        // Ties a print field to its grid column by name and keeps the zero-based field number, -1
        // for a column with no field. When two fields lead to the same column the first one
        // counts.
        const int c = modRs::DajIndeksKolone(grid, l.stampa.polja()[n - 1].ime);
        if (c >= 0 && c < int(grid.size()) && poljeKolone[c] < 0) poljeKolone[c] = n - 1;
    }
    // Each printed column's longest texts by characters (the widest is among them in any type)
    // and its caption's need.
    const QFontMetricsF mereNaslova(Crtac::qfont(r.objekat(QStringLiteral("txt1"))->font));
    std::vector<QStringList> tekstovi(grid.size());
    std::vector<double> naslovi(grid.size(), 0);
    for (int c = 0; c < l.kolona; ++c) {
        if (!l.stampaKolone(c)) continue;
        // A caption may wrap at its blanks, so its need is its widest word and not its whole
        // length.
        for (const QString& rec : grid[c].naslov.split(u' ', Qt::SkipEmptyParts))
            naslovi[c] = std::max(naslovi[c], mereNaslova.horizontalAdvance(rec));
        // The 110 and 40 are what NapraviListu takes off a column's width for its caption, in the
        // first column and in the others; 10 more is slack for rounding. Change them together, or
        // captions measured as fitting will be cut.
        if (naslovi[c] > 0) naslovi[c] += (c == 0 ? 110 : 40) + 10;
        const int f = poljeKolone[c];
        // A column that prints empty, or that has no print field, needs room for its caption
        // alone.
        if (f < 0 || uListi(l.prazne, grid[c].polje)) continue;
        qsizetype najduzi = 0;
        QStringList& t = tekstovi[c];
        // Walks a clone, which has its own position, so the caller's set is not moved by the
        // measuring.
        for (RecordSet red = l.rs.Clone(); !red.Eof(); red.MoveNext()) {
            const QString s = l.stampa.tekst(f, red.value(l.stampa.izvor(f))).toString();
            // In a proportional type a slightly shorter text can be the wider one, so texts up to
            // two characters shorter than the longest stay as candidates. With a longest of 10,
            // texts of 8 and 9 are kept and one of 7 is skipped.
            if (s.size() + 2 < najduzi) continue;
            if (s.size() > najduzi) {
                najduzi = s.size();
                // A new longest text can push earlier candidates out of the two-character margin.
                // The texts are kept, not their widths, because each attempt below measures them
                // again in its own type size.
                t.removeIf([&](const QString& x) { return x.size() + 2 < najduzi; });
            }
            if (!t.contains(s)) t << s;
        }
    }
    const Font polje = r.objekat(QStringLiteral("Polje1"))->font;
    // Tries one orientation and type size without changing the report. It gives back the column
    // widths in grid units, or nothing when the page cannot hold all the needs.
    const auto pokusaj = [&](bool lezi, double velicina) -> std::optional<std::vector<double>> {
        Font f = polje;
        f.velicina = velicina;
        const QFontMetricsF mere(Crtac::qfont(f));
        const int strana = lezi ? rptLista::kSirinaPolozeno : rptLista::kSirinaUspravno;
        const double k = strana / g;
        std::vector<SirineListe::Kolona> kolone(std::size_t(l.kolona));
        bool uze = false;
        for (int c = 0; c < l.kolona; ++c) {
            // A visible column too narrow to print still takes its share of the page but states no
            // need; a hidden or left-out one has width 0.
            kolone[c].sirina = l.uGridu(c) ? grid[c].sirina : 0;
            if (!l.stampaKolone(c)) continue;
            double t = 0;
            for (const QString& s : tekstovi[c]) t = std::max(t, mere.horizontalAdvance(s));
            // The 150 and 50 are the amounts mestoPolja in NapraviListu takes off a column for its
            // field, the larger for the first field; 10 is slack again. These have to change
            // together too.
            if (t > 0) t += (poljeKolone[c] == 0 ? 150 : 50) + 10;
            kolone[c].potrebno = std::max(naslovi[c], t);
            // The small tolerance keeps a column that is exactly as wide as its need from counting
            // as too narrow through a rounding error.
            if (kolone[c].sirina * k + 1e-9 < kolone[c].potrebno) uze = true;
        }
        std::vector<double> w(std::size_t(grid.size()));
        for (int c = 0; c < int(grid.size()); ++c) w[std::size_t(c)] = grid[c].sirina;
        // When every text has room the grid's own widths go back untouched, so the print keeps the
        // proportions seen on the screen.
        if (!uze) return w;
        const auto strane = SirineListe::Rasporedi(kolone, strana);
        if (!strane) return std::nullopt;
        // The widths come back in page units and are divided by the scale, since the caller
        // multiplies by the same scale later. With a scale of 2, a column of 900 on the page is
        // stored as 450 and is placed as 900 again.
        for (int c = 0; c < l.kolona; ++c)
            if (l.uGridu(c)) w[c] = (*strane)[std::size_t(c)] / k;
        return w;
    };
    // The order is the preference: the page as asked, then landscape at the same size, then
    // landscape with smaller type.
    std::vector<std::pair<bool, double>> pokusaji{{polozeno, polje.velicina}};
    if (!polozeno) pokusaji.push_back({true, polje.velicina});
    // Steps down to whole sizes below the starting one: from 8 it tries 7 and 6, from 8.5 it tries
    // 8, 7 and 6. A starting size of 6 or less adds no attempt.
    for (double v = std::floor(polje.velicina - 0.5); v >= 6; v -= 1) pokusaji.push_back({true, v});
    for (const auto& [lezi, velicina] : pokusaji) {
        const auto w = pokusaj(lezi, velicina);
        if (!w) continue;
        // The first attempt that fits wins, and only now are the report and the caller's variables
        // changed. If none fits, the loop ends with everything as the caller set it.
        sirine = *w;
        polozeno = lezi;
        pw = lezi ? rptLista::kSirinaPolozeno : rptLista::kSirinaUspravno;
        if (velicina != polje.velicina)
            for (Sekcija& s : r.sekcije())
                for (Objekat& o : s.objekti)
                    if (o.ime.startsWith(u"POLJE", Qt::CaseInsensitive)) o.font.velicina = velicina;
        return;
    }
}

}  // namespace

// Returns null for a closed or empty set, which callers must test. The order of the steps matters:
// the type sizes are set before the columns are measured, and the positions follow only when
// orientation and widths are final.
std::shared_ptr<StranicaModel> NapraviListu(const RecordSet& rs, const modRs::KoloneGrida& grid,
                                            const ParametriListe& p) {
    Izvestaj r = rptLista::napravi();
    auto svakoPolje = [&](auto&& f) {
        for (Sekcija& s : r.sekcije())
            for (Objekat& o : s.objekti)
                if (o.ime.startsWith(u"POLJE", Qt::CaseInsensitive)) f(o);
    };
    // 1. Fonts. A larger type gets the room it needs in its row.
    if (sesija().strVrstaDelatnosti.toUpper() == u"BREM") {
        // Runs before the size asked for in the parameters, so an explicit velicinaFonta replaces
        // this 10 in the fields, while the description lines keep their 12.
        svakoPolje([](Objekat& o) { o.font.velicina = 10; });
        for (Sekcija& s : r.sekcije())
            for (Objekat& o : s.objekti)
                if (o.ime.startsWith(u"lblLabela") || o.ime.startsWith(u"lblTekst"))
                    o.font.velicina = 12;
        r.sekcija(QStringLiteral("Section3"))->visina = 330;
    }
    if (p.velicinaFonta > 0) svakoPolje([&](Objekat& o) { o.font.velicina = p.velicinaFonta; });
    Sekcija& detalji = *r.sekcija(QStringLiteral("Section3"));
    // Makes fields and row tall enough for the type: a point is 20 twips and 40 are added, so a
    // 10-point field needs 10 * 20 + 40 = 240. Heights only grow, so a taller template row is
    // kept.
    const auto visinaDetalja = [&detalji] {
        for (Objekat& o : detalji.objekti)
            if (o.vrsta == VrstaObjekta::Polje) {
                o.visina = std::max(o.visina, int(std::lround(o.font.velicina * 20)) + 40);
                detalji.visina = std::max(detalji.visina, o.vrh + o.visina + 10);
            }
        // A second pass, because the final height of the row is known only after all its fields
        // were seen. The vertical rules and the frame then reach its bottom edge with no gap
        // between rows.
        for (Objekat& o : detalji.objekti)
            if (o.vrsta == VrstaObjekta::Linija)
                o.visina = detalji.visina;
            else if (o.vrsta == VrstaObjekta::Okvir)
                o.visina = detalji.visina;
    };
    visinaDetalja();

    // 2. An empty list prints nothing.
    if (!rs.IsOpen() || rs.RecordCount() == 0) return nullptr;

    // 4. The print set, its cells written as their rows are laid out.
    const auto stampa =
        std::make_shared<const modRs::StampaGrida>(rs, grid, p.nule, p.decimala, p.kolicine);
    const int poljaStampe = int(stampa->polja().size());
    // A formula is given to every data field of the template, also to those beyond the print set,
    // which yield null. Each one holds the print set through a shared pointer, so the set lives as
    // long as the formulas do.
    for (int n = 1; n <= rptLista::kPoljaPodataka; ++n)
        r.formula(QStringLiteral("Polje_") + QString::number(n),
                  [stampa, n, poljaStampe](const Kontekst& k) {
                      if (n > poljaStampe) return QVariant();
                      return stampa->tekst(n - 1, k.kolona(stampa->izvor(n - 1)));
                  });

    // Only the first 26 grid positions can print; later columns are left out altogether.
    const int kolona = std::min<int>(int(grid.size()), rptLista::kPrikazanihPolja);
    // The index must lie inside the grid, since the column is read before any limit is tested. The
    // code below therefore compares the position with grid.size() first.
    auto stampa_ = [&](int c) {
        const modRs::KolonaGrida& k = grid[c];
        return c < kolona && k.sirina > 60 && k.vidljiva && !uListi(p.izostavi, k.polje);
    };
    // 5. Grid width.
    const auto uGridu = [&](int c) {
        return grid[c].vidljiva && !uListi(p.izostavi, grid[c].polje);
    };
    double g = 0;
    for (int c = 0; c < kolona; ++c)
        if (uGridu(c)) g += grid[c].sirina;
    // 6. Page width and scale; the columns' widths at it, none narrower than its text.
    bool polozeno = p.orijentacija == 2;
    int pw = polozeno ? rptLista::kSirinaPolozeno : rptLista::kSirinaUspravno;
    // Starts as the grid's own widths, which remain in use when rasporediSirine finds nothing to
    // change or no layout that fits.
    std::vector<double> sirine(std::size_t(grid.size()));
    for (int c = 0; c < int(grid.size()); ++c) sirine[std::size_t(c)] = grid[c].sirina;
    // This call may turn the page to landscape and change pw. Whatever depends on the page's width
    // or orientation, such as the scale, the logo and the date, must therefore be set after it.
    rasporediSirine({rs, grid, *stampa, p.prazne, kolona, uGridu, stampa_}, r, polozeno, pw,
                    sirine);
    visinaDetalja();
    // Page units for one grid unit. It must come from the same pw and total width that
    // rasporediSirine divided by; the 1.0 avoids a division by zero when no column has a width.
    const double k = g > 0 ? pw / g : 1.0;
    r.strana.orijentacija = polozeno ? Orijentacija::Polozeno : Orijentacija::Uspravno;
    Objekat& logo = *r.objekat(QStringLiteral("pctLogo"));
    // Centres the logo on a fixed point of the page: in portrait a logo 2000 wide starts at 5500 -
    // 1000 = 4500.
    logo.levo = celo((polozeno ? 7000 : 5500) - logo.sirina / 2.0);
    r.objekat(QStringLiteral("txtNaslov"))->sirina = polozeno ? 15300 : 10800;
    // 7. Print date and page number at the right edge.
    Objekat& lblDatum = *r.objekat(QStringLiteral("lblDatumStampe"));
    Objekat& dtDatum = *r.objekat(QStringLiteral("dtDatumStampe"));
    // Placed from the right edge backwards: the date ends at the edge and its label ends 100
    // before the date begins.
    lblDatum.levo = pw - lblDatum.sirina - dtDatum.sirina - 100;
    dtDatum.levo = pw - dtDatum.sirina;
    r.objekat(QStringLiteral("fldStrana"))->levo = pw - 1000;
    r.objekat(QStringLiteral("lblStrana"))->levo = pw - 1300;

    // Sums of the widths of the printed columns before column c (optionally not in list 8).
    auto pre = [&](int c, bool bezPraznih) {
        // A column that does not print adds nothing here, so the columns after it close up instead
        // of leaving a gap.
        double s = 0;
        for (int i = 0; i < c; ++i)
            if (stampa_(i) && !(bezPraznih && uListi(p.prazne, grid[i].polje))) s += sirine[i];
        return s;
    };
    // The place of a column's data field (the first field's own); any other sits 30 twips right
    // of its column's rule and ends 20 short of the next, at any scale.
    const auto mestoPolja = [&](bool prvo, int c) -> std::pair<int, int> {
        if (prvo) return {160, celo(sirine[c] * k - 150)};
        // At scale 2, with 500 units printed before a column 400 wide, the field starts at (70 +
        // 500) * 2 + 30 = 1170 and is 750 wide. It ends at 1920, and the next rule stands at (70 +
        // 900) * 2 = 1940.
        return {celo((70 + pre(c, true)) * k) + 30, celo(sirine[c] * k - 50)};
    };
    const auto opis = opisi(p.labele);

    // 8. Every object after the first section, by its name.
    for (std::size_t si = 1; si < r.sekcije().size(); ++si) {
        // Starts again for each section, and at the lowest int, so that the first total of a
        // section is never shortened.
        int krajSume = std::numeric_limits<int>::min();  // the right edge of the last total
        for (Objekat& o : r.sekcije()[si].objekti) {
            const QString ime = o.ime;
            const QString veliko = ime.toUpper();
            if (ime == u"txtNaslov") continue;
            if (ime == u"Box2" || ime == u"Line0" || ime == u"Line1" || ime == u"Line2") {
                // Frames and long rules keep their left end and are stretched to 205 past the
                // width of the columns, whichever orientation was chosen.
                o.sirina = pw + 205 - o.levo;
                continue;
            }
            if (ime.startsWith(u"lblLabela") || ime.startsWith(u"lblTekst")) {
                const bool labela = ime.startsWith(u"lblLabela");
                const int n = brojPosle(ime, labela ? 9 : 8);
                // A line that was given is shown even if its text is empty; a line that was not
                // given is hidden and keeps the template's text, which is tested again further
                // down.
                if (n >= 1 && n <= 12 && opis[std::size_t(n)].ima) {
                    o.vidljiv = true;
                    o.tekst =
                        uYu(labela ? opis[std::size_t(n)].labela : opis[std::size_t(n)].tekst);
                } else {
                    o.vidljiv = false;
                }
                continue;
            }
            // The number decides whether this is a column caption: "txtNaziv" or "txtAdresa" gives
            // 0 and passes through to be filled later.
            if (ime.startsWith(u"txt") && brojPosle(ime, 3) > 0) {
                const int n = brojPosle(ime, 3);
                if (int(grid.size()) < n || !stampa_(n - 1)) {
                    o.vidljiv = false;
                    continue;
                }
                const double w = sirine[n - 1];
                // A caption wraps at its blanks; its column holds its longest word.
                o.mozeRasti = true;
                if (n == 1) {
                    o.levo = 150;
                    o.sirina = celo(w * k - 110);
                } else {
                    // Ten grid units right of the column's rule, which stands at 70: at scale 2
                    // and with 500 units before it, the rule is at 1140 and the caption at 1160.
                    o.levo = celo((80 + pre(n - 1, false)) * k);
                    o.sirina = celo(w * k - 40);
                }
                o.tekst = grid[n - 1].naslov;
                continue;
            }
            if (veliko.startsWith(u"LINIJA") && brojPosle(ime, 6) > 0) {
                const int n = brojPosle(ime, 6);
                // Rule n stands behind column n, so its place counts the widths of the first n
                // columns. The last grid position gets no rule, nor does a column that does not
                // print or a place beyond the page.
                const double x = (70 + pre(n, false)) * k;
                if (int(grid.size()) <= n || !stampa_(n - 1) || x > pw) {
                    o.vidljiv = false;
                } else {
                    o.levo = celo(x);
                    o.sirina = 0;
                }
                continue;
            }
            if (veliko.startsWith(u"POLJE") && brojPosle(ime, 5) > 0) {
                const int n = brojPosle(ime, 5);
                if (n > poljaStampe) {
                    o.vidljiv = false;
                    continue;
                }
                // Number n here is the n-th print field, while captions, rules and totals are
                // numbered by grid position. The two orders can differ, so the column is looked up
                // by the field's name.
                const int c = modRs::DajIndeksKolone(grid, stampa->polja()[n - 1].ime);
                if (c >= int(grid.size()) || !stampa_(c) || uListi(p.prazne, grid[c].polje)) {
                    o.vidljiv = false;
                    continue;
                }
                std::tie(o.levo, o.sirina) = mestoPolja(n == 1, c);
                o.poravnanje = PoravnanjeIzGrida(grid[c].poravnanje);
                continue;
            }
            if (veliko.startsWith(u"SUMA") && brojPosle(ime, 4) > 0) {
                const int n = brojPosle(ime, 4);
                // Hidden first and shown again only when every test below passes, so each early
                // continue leaves the total off the page.
                o.vidljiv = false;
                if (int(grid.size()) < n) continue;
                const modRs::KolonaGrida& kol = grid[n - 1];
                if (!kol.vidljiva || kol.polje.isEmpty() || !uListi(p.sume, kol.polje)) continue;
                // The total sums the print field of its own column.
                const int f = stampa->indeksPolja(kol.polje);
                // Formulas exist just for the first kPoljaPodataka fields; a column whose field
                // lies beyond them, or that has no print field, gets no total.
                if (f < 0 || f >= rptLista::kPoljaPodataka) continue;
                // Field indexes start at 0 and the names of the totals at 1, so field 0 is summed
                // by "Zbir_Suma_1".
                o.izvor = QStringLiteral("Zbir_Suma_") + QString::number(f + 1);
                o.vidljiv = true;
                // Right-aligned under its column's numbers, 440 twips wider to the left.
                const auto [levo, sirina] = mestoPolja(f == 0, n - 1);
                // Moving the left edge by 440 and adding the same 440 to the width keeps the right
                // edge where it was, in line with the numbers above.
                o.levo = levo - 440;
                o.sirina = sirina + 440;
                // A total reaching left over its column stops where the total before it ends.
                if (o.levo < krajSume) {
                    // The width is cut before the left edge moves, because the cut is computed
                    // from the old edge. If the previous total ends at 3000 and this one spans
                    // 2800 to 3800, it becomes 800 wide from 3000 and still ends at 3800.
                    o.sirina -= krajSume - o.levo;
                    o.levo = krajSume;
                }
                krajSume = o.levo + o.sirina;
                o.poravnanje = Poravnanje::Desno;
                // The totals with the decimals the rows print (kilograms to the gram, a
                // quantity as typed).
                if (modRs::JePoljeKolicine(kol.polje, p.kolicine) && p.decimala >= 1 &&
                    p.decimala <= 4)
                    o.format = QString::fromLatin1(kFormatKolicine);
                else if (p.decimala > 2)
                    o.format = QStringLiteral("##,##0.") + QString(p.decimala, u'0');
            }
        }
    }
    // 9. The title.
    r.objekat(QStringLiteral("txtNaslov"))->tekst = p.naslov;
    // 14. Signatures; in landscape the right-hand ones move 4000 twips to the right.
    const std::pair<const char*, const QString*> potpisi[] = {{"tstPotpisLevo1", &p.potpisLevo1},
                                                              {"tstPotpisDesno1", &p.potpisDesno1},
                                                              {"tstPotpisDesno2", &p.potpisDesno2},
                                                              {"tstPotpisDesno3", &p.potpisDesno3}};
    for (const auto& [ime, tekst] : potpisi) {
        const QString imeObjekta = QString::fromLatin1(ime);
        Objekat& o = *r.objekat(imeObjekta);
        // The signature's line is found by name: "tstPotpisLevo1" without its first three letters
        // gives "crtaPotpisLevo1". Renaming one object in the template means renaming the other.
        Objekat& crta = *r.objekat(QStringLiteral("crta") + imeObjekta.mid(3));
        // The text "x" stands for no signature and hides both the text and its line. An empty text
        // is different: it replaces the template's text, and just the line is hidden.
        const bool ima = *tekst != u"x";
        if (ima) o.tekst = *tekst;
        o.vidljiv = ima;
        crta.vidljiv = ima && !o.tekst.isEmpty();
        if (polozeno && imeObjekta.contains(u"Desno")) {
            o.levo += 4000;
            crta.levo += 4000;
        }
    }
    auto tekstObjekta = [&](const char* ime) { return r.objekat(QString::fromLatin1(ime))->tekst; };
    // Reads the texts back from the objects, so it must come after the loop that fills them. The
    // first band holds two signatures and stays while either of them has a text.
    r.sekcija(QStringLiteral("secPotpisi1"))->vidljiva =
        !tekstObjekta("tstPotpisLevo1").isEmpty() || !tekstObjekta("tstPotpisDesno1").isEmpty();
    r.sekcija(QStringLiteral("secPotpisi2"))->vidljiva = !tekstObjekta("tstPotpisDesno2").isEmpty();
    r.sekcija(QStringLiteral("secPotpisi3"))->vidljiva = !tekstObjekta("tstPotpisDesno3").isEmpty();
    // 15. Print date.
    lblDatum.vidljiv = p.datumStampe;
    dtDatum.vidljiv = p.datumStampe;
    // 16. Logo.
    const QString fajl = p.logo ? logoFajl() : QString();
    // The band needs both the wish for a logo and a file that exists; otherwise it is hidden.
    r.sekcija(QStringLiteral("secLogo"))->vidljiva = !fajl.isEmpty();
    if (!fajl.isEmpty()) {
        QImageReader citac(fajl);
        // The image is read here only to tell the user why it cannot be shown; the object itself
        // gets just the path.
        if (citac.read().isNull()) modOpsti::PrikaziObavestenje(citac.errorString());
        logo.putanja = fajl;
    }
    // 17. Note; its band shows only a note longer than 3 characters.
    Objekat& napomena = *r.objekat(QStringLiteral("txtNapomena"));
    if (!p.napomena.isEmpty()) napomena.tekst = uYu(p.napomena);
    r.sekcija(QStringLiteral("secNapomena"))->vidljiva = napomena.tekst.size() > 3;
    // 18. "Ukupno:".
    r.objekat(QStringLiteral("txtUkupno"))->vidljiv = !p.sume.isEmpty();

    // The firm's name and address.
    RecordSet pl = pravnoLice();
    // Without a firm row the helper gives empty texts, so the template's own texts are cleared and
    // do not reach the page.
    r.objekat(QStringLiteral("txtNaziv"))->tekst =
        uYu(tekstPoljaStampa(pl, QStringLiteral("Pl_Naziv")));
    r.objekat(QStringLiteral("txtAdresa"))->tekst =
        SpojiAdresu(uYu(tekstPoljaStampa(pl, QStringLiteral("Pl_Adresa"))),
                    uYu(tekstPoljaStampa(pl, QStringLiteral("Mes_Postanski_Broj"))),
                    uYu(tekstPoljaStampa(pl, QStringLiteral("MES_NAZIV"))));

    // Description lines: a number prints in its number object, truth values as "Da;"/"Ne;",
    // a line never filled hides its band.
    for (int n = 1; n <= 12; ++n) {
        const QString b = QString::number(n);
        Objekat& tekst = *r.objekat(QStringLiteral("lblTekst") + b);
        Objekat& broj = *r.objekat(QStringLiteral("lblBroj") + b);
        // Works on the texts written in step 8. A text that reads as a number is formatted and
        // shown by the number object at the same left edge, and the text object gives up its place
        // so the two don't overlap.
        if (const auto v = rptLista::BrojIzTeksta(tekst.tekst)) {
            broj.tekst = formatirajBroj(*v, QStringLiteral("##,##0.00"));
            broj.levo = tekst.levo;
            broj.vidljiv = true;
            tekst.vidljiv = false;
        } else if (tekst.tekst.startsWith(u"False")) {
            // LabeleDokumenta writes truth values as "True ;" and "False ;", so the beginning of
            // the text is tested and not the whole of it.
            tekst.tekst = QStringLiteral("Ne;");
        } else if (tekst.tekst.startsWith(u"True")) {
            tekst.tekst = QStringLiteral("Da;");
        }
        // A line that was not filled still holds the template's text beginning with "lbl", and
        // that is the sign used here. The placeholders must therefore keep this beginning.
        r.sekcija(rptLista::sekcijaOpisa(n))->vidljiva = !tekst.tekst.startsWith(u"lbl");
    }

    // 19. Another language.
    if (sesija().strJezik.toUpper() != u"SRPSKI_LATINICA" && prevod_) prevod_(r, sesija().lngJzId);

    // Comes last, since the layout takes the objects as they now stand, with the translation
    // already applied.
    return r.slozi(rs);
}

void StampajListu(RecordSet& rs, const modRs::KoloneGrida& grid, const ParametriListe& p) {
    const auto model = NapraviListu(rs, grid, p);
    // Nothing to print ends here, before the choice of printer, so the user gets no dialog for an
    // empty list.
    if (!model) return;
    // 12. The printer.
    const QString stampac = p.izborStampaca ? IzaberiStampac().printerName() : TrenutniStampac();
    // 20. The viewer, or the printer without a dialog.
    if (p.pregled)
        Izv_Opsti::PrikaziIzvestaj(model, stampac);
    else
        stampajBezDijaloga(*model, stampac);
    // 21.
    if (rs.IsOpen() && rs.RecordCount() > 0) rs.MoveFirst();
}

namespace {
// Gathers the long argument list of the two overloads below into one structure. Many neighbouring
// arguments share a type, so a swapped pair compiles without an error; keep the order the same in
// all three places.
ParametriListe parametri(const QString& naslov, const RecordSet& labele, const QString& sume,
                         bool pregled, const QString& izostavi, const QString& prazne,
                         int orijentacija, bool nule, const QString& potpisLevo1,
                         const QString& potpisDesno1, const QString& potpisDesno2,
                         const QString& potpisDesno3, bool datumStampe, bool odvojiGrid, bool logo,
                         int decimala, int velicinaFonta, const QString& napomena,
                         bool izborStampaca) {
    ParametriListe p;
    p.naslov = naslov;
    p.labele = labele;
    p.sume = sume;
    p.pregled = pregled;
    p.izostavi = izostavi;
    p.prazne = prazne;
    p.orijentacija = orijentacija;
    p.nule = nule;
    p.potpisLevo1 = potpisLevo1;
    p.potpisDesno1 = potpisDesno1;
    p.potpisDesno2 = potpisDesno2;
    p.potpisDesno3 = potpisDesno3;
    p.datumStampe = datumStampe;
    p.odvojiGrid = odvojiGrid;
    p.logo = logo;
    p.decimala = decimala;
    p.velicinaFonta = velicinaFonta;
    p.napomena = napomena;
    p.izborStampaca = izborStampaca;
    return p;
}
}  // namespace

void StampajListu(RecordSet& rs, const modRs::KoloneGrida& grid, const QString& naslov,
                  const RecordSet& labele, const QString& sume, bool pregled,
                  const QString& izostavi, const QString& prazne, int orijentacija, bool nule,
                  const QString& potpisLevo1, const QString& potpisDesno1,
                  const QString& potpisDesno2, const QString& potpisDesno3, bool datumStampe,
                  bool odvojiGrid, bool logo, int decimala, int velicinaFonta,
                  const QString& napomena, bool izborStampaca) {
    StampajListu(rs, grid,
                 parametri(naslov, labele, sume, pregled, izostavi, prazne, orijentacija, nule,
                           potpisLevo1, potpisDesno1, potpisDesno2, potpisDesno3, datumStampe,
                           odvojiGrid, logo, decimala, velicinaFonta, napomena, izborStampaca));
}

void StampajListu(RecordSet& rs, const QTableView* grid, const QString& naslov,
                  const RecordSet& labele, const QString& sume, bool pregled,
                  const QString& izostavi, const QString& prazne, int orijentacija, bool nule,
                  const QString& potpisLevo1, const QString& potpisDesno1,
                  const QString& potpisDesno2, const QString& potpisDesno3, bool datumStampe,
                  bool odvojiGrid, bool logo, int decimala, int velicinaFonta,
                  const QString& napomena, bool izborStampaca) {
    // The columns are read from the view now, so the print follows the grid as it stands at the
    // moment of the call.
    StampajListu(rs, modRs::Kolone(grid),
                 parametri(naslov, labele, sume, pregled, izostavi, prazne, orijentacija, nule,
                           potpisLevo1, potpisDesno1, potpisDesno2, potpisDesno3, datumStampe,
                           odvojiGrid, logo, decimala, velicinaFonta, napomena, izborStampaca));
}

void StampajListu(RecordSet& rs, const QTableView* grid, const ParametriListe& p) {
    StampajListu(rs, modRs::Kolone(grid), p);
}

// ---- Documents

RecordSet LabeleDokumenta(const RecordSet& zaglavlje, const modRs::KoloneGrida& gridZaglavlja,
                          const QString& napomena, bool zaIzvoz) {
    RecordSet labele = NoviRsLabele();
    RecordSet z = zaglavlje;
    // Moves to the first row only when the set stands on no row. A header set already placed on a
    // document keeps its place, and that document's data are printed.
    if (z.IsOpen() && z.RecordCount() > 0 && (z.BOF() || z.Eof())) z.MoveFirst();
    const bool imaRed = z.IsOpen() && !z.BOF() && !z.Eof();
    int rbr = 1;
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        labele.AddNew();
        // The number grows only when a line is really written, so skipped fields leave no gaps. In
        // a printed list opisi keeps the lines up to 12.
        labele.setValue(0, rbr++);
        labele.setValue(1, labela);
        labele.setValue(2, tekst);
        labele.Update();
    };
    for (const modRs::KolonaGrida& k : gridZaglavlja) {
        if (!k.vidljiva || k.polje.isEmpty()) continue;
        // For an export a missing row or field just drops the line, in contrast to printing, where
        // the missing field is reported to the caller.
        if (zaIzvoz && (!imaRed || z.indeksPolja(k.polje) < 0)) continue;
        const Polje polje = z.Fields(k.polje);  // a field the record lacks: Greska to the caller
        const QVariant v = polje.Value();
        // A null or blank value gives no line at all, not a caption with nothing after it.
        if (v.isNull() || v.toString().trimmed().isEmpty()) continue;
        if (zaIzvoz) {
            // An export gets the bare caption and value; the colon and the closing signs added
            // below belong to the printed form.
            dodaj(k.naslov, uYu(modStandardneFunkcije::DajTekstPolja(v)));
            continue;
        }
        QString tekst;
        switch (polje.Type()) {
            case AdoTip::adDate:
            case AdoTip::adDBDate:
            case AdoTip::adDBTimeStamp:
                tekst =
                    modStandardneFunkcije::DajDatumPolja(v).toString(QStringLiteral("dd.MM.yyyy")) +
                    QStringLiteral(".g. ");
                break;
            case AdoTip::adTinyInt:
            case AdoTip::adSmallInt:
            case AdoTip::adInteger:
            case AdoTip::adBigInt:
                tekst = uYu(v.toString()) + QStringLiteral(";");
                break;
            case AdoTip::adDouble:
            case 14:   // adDecimal
            case 131:  // adNumeric
                tekst = uYu(formatirajBroj(v.toDouble(), QString()));
                break;
            case AdoTip::adBoolean:
                // These words are not what the reader sees: NapraviListu recognises them at the
                // start of the text and prints "Da;" or "Ne;". Change both places together.
                tekst = (modStandardneFunkcije::DajLogickoPolja(v) ? QStringLiteral("True")
                                                                   : QStringLiteral("False")) +
                        QStringLiteral(" ;");
                break;
            default:
                tekst = uYu(v.toString()) + QStringLiteral(" ;");
        }
        dodaj(QString(k.naslov + QStringLiteral(": ")), tekst);
    }
    // The note is added after the fields and takes the next free number.
    if (!napomena.isEmpty()) dodaj(QStringLiteral("Napomena:"), napomena);
    return labele;
}

void NapuniLabeleFiltera(const RecordSet& zaglavlje, RecordSet& stavke,
                         const modRs::KoloneGrida& gridZaglavlja,
                         const modRs::KoloneGrida& gridStavki, const QString& naslov,
                         const QString& sume, const QString& izostavi, bool datumStampe,
                         const QString& napomena, const QString& potpisLevo1,
                         const QString& potpisDesno1, bool logo, const QString& potpisDesno2,
                         int decimala, bool pregled, const QString& potpisDesno3, bool) {
    ParametriListe p;
    p.naslov = naslov;
    // The note goes in as a description line, so p.napomena stays unset and the list's own note is
    // not filled from it. Settings without an argument here, such as orientation and type size,
    // keep the defaults of ParametriListe.
    p.labele = LabeleDokumenta(zaglavlje, gridZaglavlja, napomena);
    p.sume = sume;
    p.pregled = pregled;
    p.izostavi = izostavi;
    p.potpisLevo1 = potpisLevo1;
    p.potpisDesno1 = potpisDesno1;
    p.potpisDesno2 = potpisDesno2;
    p.potpisDesno3 = potpisDesno3;
    p.datumStampe = datumStampe;
    p.logo = logo;
    p.decimala = decimala;
    StampajListu(stavke, gridStavki, p);
}

void NapuniLabeleFiltera(const RecordSet& zaglavlje, RecordSet& stavke,
                         const QTableView* gridZaglavlja, const QTableView* gridStavki,
                         const QString& naslov, const QString& sume, const QString& izostavi,
                         bool datumStampe, const QString& napomena, const QString& potpisLevo1,
                         const QString& potpisDesno1, bool logo, const QString& potpisDesno2,
                         int decimala, bool pregled, const QString& potpisDesno3, bool nekoristi) {
    // Both views are turned into column lists here, so the two overloads share one way of
    // printing.
    NapuniLabeleFiltera(zaglavlje, stavke, modRs::Kolone(gridZaglavlja), modRs::Kolone(gridStavki),
                        naslov, sume, izostavi, datumStampe, napomena, potpisLevo1, potpisDesno1,
                        logo, potpisDesno2, decimala, pregled, potpisDesno3, nekoristi);
}

// ---- Firm footer

RecordSet PravnoLiceFirme() { return pravnoLice(); }

// The report must contain the objects txtNaziv and txtAdresa, since both are written without a
// test. A missing firm or field writes an empty text, and the texts go in without the YUSCII
// conversion that NapraviListu applies.
void UpisiFirmu(report::Izvestaj& r) {
    RecordSet pl = PravnoLiceFirme();
    auto tekst = [&](const char* polje) {
        if (!pl.IsOpen() || pl.RecordCount() == 0 || pl.indeksPolja(QLatin1String(polje)) < 0)
            return QString();
        pl.MoveFirst();
        return modStandardneFunkcije::DajTekstPolja(pl.value(QLatin1String(polje)));
    };
    r.objekat(QStringLiteral("txtNaziv"))->tekst = tekst("Pl_Naziv");
    r.objekat(QStringLiteral("txtAdresa"))->tekst =
        SpojiAdresu(tekst("Pl_Adresa"), tekst("Mes_Postanski_Broj"), tekst("MES_NAZIV"));
}

// Blank parts leave no stray comma or space: "Glavna 5", "11000" and "Beograd" give "Glavna 5,
// 11000 Beograd", the town alone gives "Beograd", and three empty texts give an empty one.
QString SpojiAdresu(const QString& adresa, const QString& postanskiBroj, const QString& mesto) {
    QStringList delovi;
    for (const QString& d : {adresa.trimmed(), QString(postanskiBroj + u' ' + mesto).trimmed()})
        if (!d.isEmpty()) delovi << d;
    return delovi.join(QStringLiteral(", "));
}

void PostaviPodnozjeFirme() {
    // Cleared first, so each early return below leaves an empty footer and not that of a firm that
    // was active before.
    strPodnozjeFirme.clear();
    QVariant plId;
    RecordSet pl = pravnoLice(&plId);
    if (!pl.IsOpen()) return;
    auto v = [&](const char* ime) {
        const QString n = QString::fromLatin1(ime);
        // A missing field gives an invalid value, which tests as null and converts to 0, so the
        // code below treats it like an empty one.
        return pl.indeksPolja(n) < 0 ? QVariant() : pl.value(n);
    };
    const QVariant ulog = v("Pl_Osnivacki_Ulog");
    const double kapital = ulog.isNull() ? 0.0 : ulog.toDouble();
    // The footer is made only for a firm with capital above zero and a Vpr_Id of 3. Written as a
    // negated comparison, the test also turns away a value that is not a number.
    if (!(kapital > 0) || v("Vpr_Id").toInt() != 3) return;

    // Stays 0 when the procedure is missing or returns a closed set; the wording for several
    // owners is then used, since the other one needs exactly one.
    int vlasnika = 0;
    const auto lista = QStringLiteral("s_Vlasnici_Lista");
    if (KatalogProcedura::postoji(lista)) {
        RecordSet vl = DBAccess().RunSPReturnRS(lista, {parametri::ceo("@PlId", plId.toInt())});
        if (vl.IsOpen()) vlasnika = vl.RecordCount();
    }
    // The wording is typed in the 7-bit letters, so signs such as { and ~ are letters here and
    // must not be tidied away.
    QString t = vlasnika == 1 ? QStringLiteral("Jedno~lano dru{tvo sa ograni~enom odgovorno{}u ")
                              : QStringLiteral("Dru{tvo sa ograni~enom odgovorno{}u, ");
    t += QStringLiteral(" registrovano u Agenciji za privredne registre ");
    const QVariant datum = v("Pl_Datum_Registracije");
    if (!datum.isNull())
        t += modStandardneFunkcije::DajDatumPolja(datum).toString(QStringLiteral("dd.MM.yyyy"));
    const QVariant brojReg = v("Pl_Broj_Registracije");
    t += QStringLiteral(", ") + QStringLiteral("br. reg. ") +
         (brojReg.isNull() ? QString() : brojReg.toString());
    t += QStringLiteral(", sa upla}enim i upisanim osniva~kim kapitalom ") +
         formatirajBroj(ZaokruziNaParno(kapital, 2), QStringLiteral("##,##0.00")) +
         QStringLiteral(" EUR");
    // Assigned once the sentence is complete, so an error thrown on the way leaves the footer
    // empty and not half written.
    strPodnozjeFirme = t;
}

// ---- Font size

void PromeniVelicinuFonta(Izvestaj& izvestaj, double od, double na) {
    // Guards the division below; without a positive old size nothing is changed.
    if (od <= 0) return;
    // One growth for all the objects that change: from 8 to 10 points it is 23 * 10 / 8 = 28.75,
    // rounded to 29.
    const int rast = int(ZaokruziNaParno(23.0 * na / od, 0));
    for (Sekcija& s : izvestaj.sekcije())
        for (Objekat& o : s.objekti)
            if ((o.vrsta == VrstaObjekta::Tekst || o.vrsta == VrstaObjekta::Polje) &&
                std::fabs(o.font.velicina - od) < 1e-9) {
                // Only texts and fields of exactly the old size get here, so headings in another
                // size keep their type and height. The room below an object is not adjusted.
                o.font.velicina = na;
                o.visina += rast;
            }
}

// ---- Printers

QString TrenutniStampac() {
    // Asked anew on each call, so a change of the system's default printer is followed until a
    // printer has been set here.
    if (!stampacPostavljen_) return QPrinterInfo::defaultPrinterName();
    return trenutniStampac_;
}

// False means that no name was given. A name that is not among the available printers returns true
// and leaves the current printer as it was.
bool PostaviStampac(const QString& imeUredjaja) {
    if (imeUredjaja.isEmpty()) return false;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        if (p.printerName() == imeUredjaja) {
            trenutniStampac_ = p.printerName();
            stampacPostavljen_ = true;
            break;
        }
    return true;
}

QPrinterInfo IzaberiStampac() {
    if (izborStampaca_) {
        const QPrinterInfo izabran = izborStampaca_();
        // A null answer counts as no choice and falls through to the current printer, just as a
        // cancelled dialog does.
        if (!izabran.isNull()) return izabran;
    } else {
        // The dialog opens on the current printer. What the user picks is returned for this one
        // use and does not change the current printer; PostaviStampac does that.
        QPrinter printer(QPrinterInfo::printerInfo(TrenutniStampac()));
        QPrintDialog dijalog(&printer);
        dijalog.setObjectName(QStringLiteral("dlgIzborStampaca"));
        if (Modalno::PrikaziModalno(&dijalog) == QDialog::Accepted)
            return QPrinterInfo::printerInfo(printer.printerName());
    }
    return QPrinterInfo::printerInfo(TrenutniStampac());
}

// Gives back the function that was set before, so a caller can replace it for a while and then
// restore it. An empty function brings the dialog back.
IzborStampaca postaviIzborStampaca(IzborStampaca f) {
    return std::exchange(izborStampaca_, std::move(f));
}
void postaviStampanje(Stampanje f) { stampanje_ = std::move(f); }
Prevod postaviPrevodIzvestaja(Prevod f) { return std::exchange(prevod_, std::move(f)); }

}  // namespace zorel::modStampa
