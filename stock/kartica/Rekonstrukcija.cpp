// clsKartica's reconstruction: a year of the card replayed in posting order with the average
// purchase price held as a 28-digit decimal, written onto the document lines that left or came
// in at the average, and the position's totals rewritten; and the selling-price replay of a
// location kept at selling prices. Each article's run is one transaction.
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/Clanovi.h"
#include "stock/dnevnik/clsDnevnik.h"
#include "stock/kartica/BezCekanjaDiska.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/PopravkeNivelacija.h"
#include "stock/kartica/clsKartica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "stock/pozicije/clsSLG.h"

#include <QDate>
#include <boost/multiprecision/cpp_dec_float.hpp>
#include <cmath>

namespace zorel {
namespace {
using klasifikacija::broj;
using klasifikacija::brojPolja;
using klasifikacija::ceo;
using klasifikacija::ceoPolja;
using klasifikacija::imaRedova;
using klasifikacija::tekst;
using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<28>>;

// The numbers go to s_Kartica_Upisi_Cenu as @Strana and also choose the source's price column in
// upisi, so they must not be renumbered on one side only.
enum Strana { kBezKolicine = 0, kIzlaz = 1, kUlaz = 2 };

double n(const RecordSet& rs, int i) {
    // A null quantity, value or price counts as 0 and so adds nothing to the running totals.
    const QVariant v = rs.value(i);
    return v.isNull() ? 0.0 : v.toDouble();
}
double r5(double x) { return ZaokruziNaParno(x, 5); }

// Reads the replay list's columns by index, resolved once.
struct RedRekonstrukcija {
    // Positions in one particular record set, so the object is built after the list is opened and
    // used with that list only.
    int dok, id, datum, ku, ki, nu, ni, prc, pu, pi;
    explicit RedRekonstrukcija(const RecordSet& rs)
        : dok(rs.indeksPolja(QStringLiteral("Dnev_Dok"))),
          id(rs.indeksPolja(QStringLiteral("ID"))),
          datum(rs.indeksPolja(QStringLiteral("Datum"))),
          ku(rs.indeksPolja(QStringLiteral("Kol_Ul"))),
          ki(rs.indeksPolja(QStringLiteral("Kol_Izl"))),
          nu(rs.indeksPolja(QStringLiteral("Nab_Vred_Ul"))),
          ni(rs.indeksPolja(QStringLiteral("Nab_Vred_Izl"))),
          prc(rs.indeksPolja(QStringLiteral("Prod_Cen"))),
          pu(rs.indeksPolja(QStringLiteral("Prod_Vred_Ul"))),
          pi(rs.indeksPolja(QStringLiteral("Prod_Vred_Izl"))) {}
};

// Writes the replayed totals onto the article's position (none: nothing changes).
void upisiPoziciju(int zlgId, int robId, const std::function<void(clsSLG&)>& postavi) {
    // DajSlgID answers below 0 for a failure and 0 for no position. The position is loaded before
    // postavi runs, so a caller sets just the fields its replay worked out. Each failure is
    // thrown, which undoes the whole article's run.
    clsSLG slg;
    const int slgId = slg.DajSlgID(zlgId, robId);
    if (slgId < 0)
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
    if (slgId == 0) return;
    if (!slg.PostaviSvojstva(slgId))
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
    postavi(slg);
    if (slg.Izmeni(slgId) <= 0)
        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Pozicija lagera nije upisana."));
}

QString opisGreske(const char* sta, int zlgId, int robId, int godina, const QString& uzrok) {
    // The cause is put in last, so that a percent sign followed by a digit in an error text is not
    // taken for a placeholder.
    return QStringLiteral("%1 nije uspela (lager %2, roba %3, godina %4): %5")
        .arg(QLatin1String(sta))
        .arg(zlgId)
        .arg(robId)
        .arg(godina)
        .arg(uzrok);
}

// Runs one article's replay in a transaction; a failure rolls it back and is reported.
bool uTransakcijiRekonstrukcija(const char* sta, int zlgId, int robId, int godina, QString* greska,
                                const std::function<void()>& rad) {
    try {
        // Declared before the transaction and therefore destroyed after it, so it is in force
        // through the commit as well as through a rollback.
        const BezCekanjaDiska disk;
        Transakcija t;
        rad();
        // Reached also when rad returns early, as the selling-price replay does for a location not
        // kept at selling prices; that counts as success.
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        // By now the transaction has been left and undone, so a message box does not keep its
        // locks while it waits for the user.
        const QString tekst = opisGreske(sta, zlgId, robId, godina, QString::fromUtf8(e.what()));
        // A caller that passes greska gets the text and no message box; on success the string is
        // left untouched.
        if (greska)
            *greska = tekst;
        else
            Poruke::PrikaziGresku(QStringLiteral("Kartica"), tekst);
        return false;
    }
}

void nivelacija(bool uspelo) {
    // Turns a refused levelling write into an exception, so that the rest of the article's replay
    // is not committed without it.
    if (!uspelo) throw Greska(QStringLiteral("Kartica"), QStringLiteral("Nivelacija"));
}

// Selling prices differ by half a unit of their fifth decimal or more.
bool razlicite(double a, double b) { return std::abs(a - b) >= 0.000005; }

QVariant upit(const QString& sql, const Sql::Vezivanja& v) {
    return Sql::skalar(modBaza::cnBaza(), sql, v);
}

// The levellings made from a document, oldest first.
std::vector<int> nivelacijeDokumenta(clsNivelacija& niv, const QString& kod, int dokId) {
    // The ids are copied out because callers go on using the same niv for lines and deletions.
    niv.IzlistajPoOsnovu(kod, dokId);
    std::vector<int> ids;
    RecordSet& z = niv.rsZlista;
    for (z.MoveFirst(); z.IsOpen() && !z.Eof(); z.MoveNext()) ids.push_back(ceoPolja(z, "Zniv_Id"));
    return ids;
}

// The lines of a levelling for one article, in their order.
std::vector<int> redoviRobe(clsNivelacija& niv, int znivId, int robId) {
    niv.IzlistajStavke(znivId);
    // Bookmarks into niv.rsSlista, valid only while that list is the one loaded; the callers
    // position the same list with them.
    std::vector<int> redovi;
    RecordSet& s = niv.rsSlista;
    for (s.MoveFirst(); s.IsOpen() && !s.Eof(); s.MoveNext())
        if (ceoPolja(s, "Rob_Id") == robId) redovi.push_back(s.bookmark());
    return redovi;
}

void brisiOstale(clsNivelacija& niv, const std::vector<int>& ids) {
    // Starts at the second: of levellings 7, 9 and 12 the first stays and 9 and 12 are deleted. An
    // empty list or a single id deletes nothing.
    for (size_t i = 1; i < ids.size(); ++i) nivelacija(niv.Brisi(ids[i]));
}

// What the replay knows of a movement when it repairs the levellings of its document.
struct Pokret {
    // The document code, which is also the basis code under which the document's levellings are
    // looked up; id is the document line, bound as :Id in the repair's statements.
    QString kod;
    int id, zlgId, robId;
    QDateTime datum;
    double kolUl, kolIzl, prodCen;
};

// Outgoing invoices and customer returns, on the issue.
void popraviRacun(const PopravkeNivelacija::Popravka& p, const Pokret& m, double prodCena) {
    const bool racun = p.varijanta == PopravkeNivelacija::Varijanta::Racun;
    // The movement knows only its line; the descriptor's SELECT leads from there to the document.
    const int dokId = upit(p.dokument, {{QStringLiteral("Id"), m.id}}).toInt();
    clsNivelacija niv;
    const std::vector<int> ids = nivelacijeDokumenta(niv, m.kod, dokId);
    if (!ids.empty()) {
        const std::vector<int> redovi = redoviRobe(niv, ids[0], m.robId);
        RecordSet& s = niv.rsSlista;
        // Both variants set the price before the levelling to the running one. An invoice keeps
        // the line's own quantity and new price, while a return puts in the movement's: with a
        // running price of 120 and a return of 2 at 110, the line becomes 2 pieces from 120 to
        // 110. If the levelling has no line for the article, only an invoice at a different price
        // gets one.
        if (!redovi.empty()) {
            s.setBookmark(redovi[0]);
            nivelacija(niv.IzmeniStavku(ceoPolja(s, "Sniv_Id"), m.robId, ceoPolja(s, "Sniv_Red_Br"),
                                        racun ? brojPolja(s, "Sniv_Kolicina") : m.kolIzl, prodCena,
                                        brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"),
                                        racun ? brojPolja(s, "Sniv_Nova_Cena") : m.prodCen,
                                        brojPolja(s, "Sniv_Nab_Cena"), true));
        } else if (racun && razlicite(m.prodCen, prodCena)) {
            // The purchase price of the added line is the movement's selling price as well.
            nivelacija(niv.DodajStavku(ids[0], m.robId, 99, m.kolIzl, prodCena, m.prodCen,
                                       m.prodCen, true) > 0);
        }
        // Done whether or not a line was changed, so one levelling per document is left after the
        // repair.
        brisiOstale(niv, ids);
        return;
    }
    // Without a levelling a return is left alone, and so is an invoice sold at the running price,
    // as there is no difference to level.
    if (!racun || !razlicite(m.prodCen, prodCena)) return;
    // A header for the invoice, posted just before it; its line comes at the next run.
    using namespace modStandardneFunkcije;
    const int redBr = DajSledeciBroj(QStringLiteral("Zag_Niv"), QStringLiteral("Zniv_Red_Br"));
    const QString brDok = DajSledecuSifru(QStringLiteral("Zag_Niv"), QStringLiteral("Zniv_Br_Dok"),
                                          {}, 7, QString(), SufiksGodine());
    // The proposals are taken at save under the numbering lock (the next free ones when taken).
    const int znivId = niv.Dodaj(m.zlgId, redBr, brDok, m.datum, m.datum, m.kod, dokId);
    nivelacija(znivId > 0);
    clsDnevnik dnevnik;
    // The levelling takes the number just before the invoice's: an invoice posted fifth gives 4,
    // while one posted first keeps 1, as there is no lower number. The journal gets niv.lngRedBr
    // rather than redBr, because the number may have changed at save.
    const int rb = dnevnik.DajRedniBrojKnjizenja(m.kod, dokId);
    nivelacija(dnevnik.ProknjiziUDnevnik(QStringLiteral("NIV"), znivId, niv.lngRedBr, m.datum,
                                         rb > 1 ? rb - 1 : rb));
    // In the same transaction as the journal entry, so the header is not left marked without it.
    Sql::izvrsi(modBaza::cnBaza(),
                QStringLiteral("UPDATE Zag_Niv SET Zniv_Proknjizeno_Rob = 1 WHERE Zniv_Id = :Id"),
                {{QStringLiteral("Id"), znivId}});
}

// Incoming invoices, on the receipt; `poslednja` is the invoice repaired last.
void popraviUlaznu(const PopravkeNivelacija::Popravka& p, const Pokret& m, double stanje,
                   double prethodnaProdCena, double prodCena, int& poslednja) {
    const int dokId = upit(p.dokument, {{QStringLiteral("Id"), m.id}}).toInt();
    clsNivelacija niv;
    const std::vector<int> ids = nivelacijeDokumenta(niv, m.kod, dokId);
    // An invoice with several lines of one article comes up once per line. The first one does the
    // repair and the following ones skip it; otherwise each would rewrite the same levelling line
    // with its own later stock.
    if (!ids.empty() && dokId != poslednja) {
        const std::vector<int> redovi = redoviRobe(niv, ids[0], m.robId);
        RecordSet& s = niv.rsSlista;
        // The ids of the surplus lines are gathered while the list still stands, and deleted only
        // after the first line is rewritten from it.
        std::vector<int> suvisni;
        for (size_t i = 1; i < redovi.size(); ++i) {
            s.setBookmark(redovi[i]);
            suvisni.push_back(ceoPolja(s, "Sniv_Id"));
        }
        if (!redovi.empty()) {
            s.setBookmark(redovi[0]);
            // The levelling concerns the stock from before the receipt: with 15 on hand after
            // receiving 5, it is 10 pieces, from the previous selling price to the new one.
            nivelacija(niv.IzmeniStavku(ceoPolja(s, "Sniv_Id"), m.robId, ceoPolja(s, "Sniv_Red_Br"),
                                        stanje - m.kolUl, prethodnaProdCena,
                                        brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"), prodCena,
                                        brojPolja(s, "Sniv_Nab_Cena"), true));
        }
        for (const int snivId : suvisni) nivelacija(niv.BrisiStavku(snivId, true));
        // Optional: a descriptor without this UPDATE leaves the invoice's lines as they are.
        if (!p.izjednaciCene.isEmpty())
            Sql::izvrsi(modBaza::cnBaza(), p.izjednaciCene,
                        {{QStringLiteral("Dok"), dokId}, {QStringLiteral("Rob"), m.robId}});
        poslednja = dokId;
    }
    // Outside the condition, but harmless on a repeated line: the first pass has left only the
    // levelling that stays.
    brisiOstale(niv, ids);
}

}  // namespace

bool clsKartica::Rekonstrukcija(int zlgId, int robId, int godina, QString* greska) {
    // Zero or a negative year means the current one.
    if (godina <= 0) godina = Sat::danas().year();
    return uTransakcijiRekonstrukcija("Rekonstrukcija kartice", zlgId, robId, godina, greska, [&] {
        clsZLG zlg;
        if (!zlg.PostaviSvojstva(zlgId))
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Lager nije u~itan."));
        // Decides the whole selling side of the replay: the running selling price, the levellings
        // and the repairs. The average purchase price is worked out either way.
        const bool poProdajnoj = zlg.blnProdCen;
        rsListaRekon = dba_.RunSPReturnRS(
            QStringLiteral("s_Kartica_Za_Rekonstrukciju"),
            {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", godina)});
        if (!rsListaRekon.IsOpen())
            throw Greska(QStringLiteral("Kartica"), QStringLiteral("Gre{ka pri osve`avanju."));

        // Both selling prices start at 0 and stay so until the first receipt or levelling.
        // prethodnaProdCena is the price before the last change, needed as the old price of a
        // levelling.
        double kolUl = 0, kolIzl = 0, stanje = 0, nabUl = 0, nabIzl = 0, prodUl = 0, prodIzl = 0,
               prodCena = 0, prethodnaProdCena = 0;
        int poslednjaUlazna = 0;
        // Only the average is held as a decimal; the totals are doubles. It starts at 0, so issues
        // before the first valued receipt are valued at 0.
        Decimal prosek = 0;
        // Captures by reference, so it writes the average and selling price as they stand at the
        // moment of the call; moving a call within the loop changes what is written.
        const auto upisi = [&](const QString& kod, int strana, int id, bool saProdajnom) {
            const IzvoriKartice::Izvor* izvor = IzvoriKartice::nadji(kod);
            if (!izvor || izvor->rekonstrukcija.tabela.isEmpty()) return;
            // A side the source keeps no price column for has nothing to write.
            const IzvoriKartice::Rekonstrukcija& r = izvor->rekonstrukcija;
            const QString& cena = strana == kIzlaz  ? r.cenaIzlaza
                                  : strana == kUlaz ? r.cenaUlaza
                                                    : r.cenaBezKolicine;
            if (cena.isEmpty()) return;
            // The selling price goes as null when it is not to be written, as distinct from a
            // price of 0.
            dba_.RunSPReturnInt(QStringLiteral("s_Kartica_Upisi_Cenu"),
                                {tekst("@Dok", 15, kod), ceo("@Strana", strana), ceo("@Id", id),
                                 broj("@Cena", prosek.convert_to<double>()),
                                 saProdajnom ? broj("@ProdCena", prodCena)
                                             : Parametar{QStringLiteral("@ProdCena"),
                                                         AdoTip::adDouble, 8, QVariant()}});
        };

        const RecordSet& rs = rsListaRekon;
        const RedRekonstrukcija c(rs);
        for (rsListaRekon.MoveFirst(); !rsListaRekon.Eof(); rsListaRekon.MoveNext()) {
            const QString kod = rs.value(c.dok).toString();
            const int id = rs.value(c.id).toInt();
            const double ku = n(rs, c.ku), ki = n(rs, c.ki), nu = n(rs, c.nu), ni = n(rs, c.ni),
                         prc = n(rs, c.prc);
            // The average before this movement. Everything the movement takes out, or brings in at
            // the average, is valued at it, even if the average is recalculated further down.
            const Decimal pre = prosek;
            // The totals come first because the levelling, the average and the repairs below all
            // use the stock after this movement.
            kolUl += ku;
            kolIzl += ki;
            stanje = kolUl - kolIzl;
            // Receipts of these codes enter at the location's own average.
            static const QStringList poProseku{QStringLiteral("INOTP"), QStringLiteral("OTP"),
                                               QStringLiteral("ISPR"), QStringLiteral("VIS"),
                                               QStringLiteral("ULPOV")};
            // With an average of 12.5, a receipt of 4 adds 50 to the purchase value, whatever
            // value its line carries.
            if (ku != 0 && poProseku.contains(kod))
                nabUl += Decimal(Decimal(ku) * pre).convert_to<double>();
            else
                nabUl += nu;
            // A correction with an outgoing value but no outgoing quantity takes out its own
            // value, since quantity times average would be 0. With 10 on hand worth 100, a value
            // of 20 brings the average down to 8.
            const bool samoVrednost = kod == QLatin1String("ISPR") && ki == 0 && ni != 0;
            if (samoVrednost)
                nabIzl += ni;
            else
                nabIzl += Decimal(Decimal(ki) * pre).convert_to<double>();
            // The selling values are summed as the documents recorded them, not recalculated from
            // the running price.
            prodUl += n(rs, c.pu);
            prodIzl += n(rs, c.pi);
            if (poProdajnoj) {
                if (kod.toUpper() == QLatin1String("NIV")) {
                    clsNivelacija niv;
                    niv.VidiStavku(id);
                    if (imaRedova(niv.rsSJedno)) {
                        niv.rsSJedno.MoveFirst();
                        const int znivId = ceoPolja(niv.rsSJedno, "Zniv_Id");
                        niv.Vidi(znivId);
                        // Only a levelling whose Zniv_Ident is 0 moves the running price here; the
                        // rest leave it unchanged. The comma puts the cursor on the row before the
                        // field is read, and only when there is a row.
                        if (imaRedova(niv.rsZJedno) &&
                            (niv.rsZJedno.MoveFirst(), ceoPolja(niv.rsZJedno, "Zniv_Ident") == 0)) {
                            // The old price is kept before it is overwritten; swapped, the
                            // levelling would go from the new price to itself.
                            prethodnaProdCena = prodCena;
                            prodCena = r5(prc);
                            niv.IzlistajStavke(znivId);
                            RecordSet& s = niv.rsSlista;
                            // Each line of this article in the levelling gets the stock replayed
                            // up to this point as its quantity and the two running prices; lines
                            // of other articles are passed over.
                            for (s.MoveFirst(); s.IsOpen() && !s.Eof(); s.MoveNext()) {
                                if (ceoPolja(s, "Rob_Id") != robId) continue;
                                if (!niv.IzmeniStavku(
                                        ceoPolja(s, "Sniv_Id"), robId, ceoPolja(s, "Sniv_Red_Br"),
                                        stanje, prethodnaProdCena,
                                        brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"), prodCena,
                                        brojPolja(s, "Sniv_Nab_Cena"), true))
                                    throw Greska(QStringLiteral("Kartica"),
                                                 QStringLiteral("Nivelacija"));
                            }
                        }
                    }
                } else if (ku != 0) {
                    // Any receipt sets the selling price. The price it replaces is what
                    // popraviUlaznu later takes as the old one.
                    prethodnaProdCena = prodCena;
                    prodCena = r5(prc);
                }
            }
            // With 10 pieces worth 50 and a receipt of 10 for 70, the average becomes 120 / 20 =
            // 6. A movement without receipt value or a value-only correction keeps the average,
            // and so does one that brings the stock to 0, where the division has no result.
            if (kod != QLatin1String("OTP") && (nu != 0 || samoVrednost) && stanje != 0)
                prosek = (Decimal(nabUl) - Decimal(nabIzl)) / Decimal(stanje);
            // At other locations popravka stays null, which switches off all the repairs below.
            const PopravkeNivelacija::Popravka* popravka =
                poProdajnoj ? PopravkeNivelacija::nadji(kod) : nullptr;
            const Pokret pokret{kod, id, zlgId, robId, rs.value(c.datum).toDateTime(), ku, ki, prc};
            // A negative INOTP receipt is really goods leaving, so its price is written on the
            // issue side; having ku other than 0 it passes through the receipt branch too.
            if (ki != 0 || (kod == QLatin1String("INOTP") && ku < 0)) {
                bool saProdajnom = poProdajnoj;
                // A customer return takes the running selling price only when tied to no invoice.
                if (popravka && popravka->varijanta == PopravkeNivelacija::Varijanta::Povratnica)
                    saProdajnom =
                        popravka->bezRacuna.isEmpty() ||
                        upit(popravka->bezRacuna, {{QStringLiteral("Id"), id}}).toInt() != 0;
                // Comes after the average's recalculation, but an issue without receipt value has
                // not moved it, so the price written is the one the issue was valued at.
                upisi(kod, kIzlaz, id, saProdajnom);
                if (popravka && popravka->varijanta != PopravkeNivelacija::Varijanta::UlaznaFaktura)
                    popraviRacun(*popravka, pokret, prodCena);
            }
            if (ku != 0) {
                // Receipts get the average only, never the selling price. The repair that follows
                // relies on prodCena already being the price of this receipt.
                upisi(kod, kUlaz, id, false);
                if (popravka && popravka->varijanta == PopravkeNivelacija::Varijanta::UlaznaFaktura)
                    popraviUlaznu(*popravka, pokret, stanje, prethodnaProdCena, prodCena,
                                  poslednjaUlazna);
            }
            // Movements without quantity, such as value-only corrections, write to a column of
            // their own, if their source names one.
            if (ku == 0 && ki == 0) upisi(kod, kBezKolicine, id, false);
        }
        const double pros = prosek.convert_to<double>();
        // Written once, after the last movement. If the year has no movements, the totals and the
        // average are written as 0. The position's selling price is not touched here;
        // RekonstrukcijaProdajnihCena sets it.
        upisiPoziciju(zlgId, robId, [&](clsSLG& slg) {
            slg.dblKolUl = kolUl;
            slg.dblKolIzl = kolIzl;
            slg.dblProsCen = pros;
            slg.dblNabVredUl = nabUl;
            slg.dblNabVredIzl = nabIzl;
            slg.dblProdVredUl = prodUl;
            slg.dblProdVredIzl = prodIzl;
        });
    });
}

bool clsKartica::RekonstrukcijaProdajnihCena(int zlgId, int robId, int godina, QString* greska) {
    if (godina <= 0) godina = Sat::danas().year();
    return uTransakcijiRekonstrukcija(
        "Rekonstrukcija prodajnih cena", zlgId, robId, godina, greska, [&] {
            clsZLG zlg;
            if (!zlg.PostaviSvojstva(zlgId))
                throw Greska(QStringLiteral("Kartica"), QStringLiteral("Lager nije u~itan."));
            // Leaves only the lambda: the transaction is committed without changes and the method
            // returns true.
            if (!zlg.blnProdCen) return;
            rsListaRekon = dba_.RunSPReturnRS(
                QStringLiteral("s_Kartica_Za_Rekonstrukciju"),
                {ceo("@ZlgId", zlgId), ceo("@RobId", robId), ceo("@Godina", godina)});
            if (!rsListaRekon.IsOpen())
                throw Greska(QStringLiteral("Kartica"), QStringLiteral("Gre{ka pri osve`avanju."));
            const RecordSet& rs = rsListaRekon;
            const RedRekonstrukcija c(rs);
            // 0 also means that no price is known yet, which the IPOV case tests.
            double cena = 0;
            for (rsListaRekon.MoveFirst(); !rsListaRekon.Eof(); rsListaRekon.MoveNext()) {
                const QString kod = rs.value(c.dok).toString();
                const double ku = n(rs, c.ku), prc = n(rs, c.prc);
                // These codes set the price unconditionally, even when the line's price is 0. The
                // ones below do so under conditions: OTP only with a positive receipt, PREN with
                // any receipt quantity, IPOV only while there is no price. The remaining codes,
                // apart from NIV, leave it alone.
                if (kod == QLatin1String("PS") || kod == QLatin1String("PRI") ||
                    kod == QLatin1String("UR") || kod == QLatin1String("INPRI")) {
                    cena = prc;
                } else if (kod == QLatin1String("OTP")) {
                    if (ku > 0) cena = prc;
                } else if (kod == QLatin1String("PREN")) {
                    if (ku != 0) cena = prc;
                } else if (kod == QLatin1String("IPOV")) {
                    if (cena == 0) cena = prc;
                } else if (kod == QLatin1String("NIV")) {
                    clsNivelacija niv;
                    niv.VidiStavku(rs.value(c.id).toInt());
                    // A levelling line that can't be found is passed over and the price carries on
                    // unchanged.
                    if (!imaRedova(niv.rsSJedno)) continue;
                    RecordSet& s = niv.rsSJedno;
                    s.MoveFirst();
                    niv.Vidi(ceoPolja(s, "Zniv_Id"));
                    const bool rucna =
                        imaRedova(niv.rsZJedno) &&
                        (niv.rsZJedno.MoveFirst(), ceoPolja(niv.rsZJedno, "Zniv_Ident") == 0);
                    // Only the old price is corrected; quantity and new price stay. With a running
                    // price of 100 and a levelling to 120, the line is made to start from 100. A
                    // levelling to the price already in force is not rewritten.
                    if (prc != cena &&
                        !niv.IzmeniStavku(ceoPolja(s, "Sniv_Id"), ceoPolja(s, "Rob_Id"),
                                          ceoPolja(s, "Sniv_Red_Br"), brojPolja(s, "Sniv_Kolicina"),
                                          cena, brojPolja(s, "Sniv_Nova_Cena_Bez_PDV"),
                                          brojPolja(s, "Sniv_Nova_Cena"),
                                          brojPolja(s, "Sniv_Nab_Cena"), true))
                        throw Greska(QStringLiteral("Kartica"), QStringLiteral("Nivelacija"));
                    // After the line is written, since that needed the price from before. A
                    // levelling with another Zniv_Ident has its old price corrected but does not
                    // change the running one.
                    if (rucna) cena = prc;
                }
            }
            // Just the selling price is set; quantities and values belong to the other replay. A
            // year without movements sets it to 0.
            upisiPoziciju(zlgId, robId, [&](clsSLG& slg) { slg.dblProdCen = cena; });
        });
}

}  // namespace zorel
