/*
 * Reads two kinds of text file and turns their lines into items of one incoming invoice. Both
 * imports refuse a posted invoice, split the file with redovi, find the article of each line and
 * add the item through dodajStavku, which wraps clsSur.Dodaj. UvozBarKodova checks the whole file
 * first and then writes priced items, while UvozTeksta checks and writes line by line and adds
 * items with zero quantity. In both, a refused line throws, and the exception leaves the
 * Transakcija before Potvrdi, so nothing of the file stays.
 */
#include "purchasing/ulazne/UvozStavki.h"

#include "core/ProveraUvoza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/TehnickaGreska.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/klasifikacija/clsJM.h"
#include "masterdata/knjige/clsKnjige.h"
#include "purchasing/ulazne/clsSur.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>
#include "data/Tekst.h"

namespace zorel::uvozUR {
namespace {

namespace msf = modStandardneFunkcije;

const QString kCSV = QStringLiteral("CSV");

// The lines of a text file; Greska when it cannot be opened.
QStringList redovi(const QString& fajl) {
    QFile f(fajl);
    // Text mode turns Windows line ends into plain ones, so no carriage return is left at the end
    // of a barcode or quantity.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Greska(s("Uvoz"), s("Fajl ne mo`e da se otvori: ") + fajl);
    QTextStream in(&f);
    QStringList r;
    while (!in.atEnd()) r << in.readLine();
    return r;
}

// An item of the invoice (blnSumirati set); its id, 0 or less when refused.
int dodajStavku(const Racun& r, int robId, int porId, double kolicina, double prodCen,
                double nabCen, double rabat) {
    clsSur sur;
    int zurId = r.zurId;
    // Must come before the assignments: it gives the item the next row number on the invoice, but
    // also sets quantity, prices and discount to 0. Called later, it would wipe the values of the
    // line. It takes its argument by reference, hence the local copy of the const invoice's id.
    sur.PostaviInicijalneVrednosti(zurId);
    sur.lngZurId = r.zurId;
    sur.lngRobId = robId;
    sur.lngPorId = porId;
    sur.dblKolicina = kolicina;
    sur.dblProdCen = prodCen;
    sur.dblNabCen = nabCen;
    sur.dblRabat = rabat;
    return sur.Dodaj(r.zurId, true);
}

// A posted invoice takes no items: told once, nothing read.
bool proknjizenUvozStavki(const Racun& r) {
    if (!modLager::JeProknjizen(s("UR"), s("Zu_Rac"), s("Zur_Proknjizeno"), s("Zur_Id"), r.zurId))
        return false;
    modOpsti::PrikaziPoruku(2, 2, s("Uvoz podataka"),
                            s("Ra~un je proknji`en! Stavke iz fajla nisu uvezene."));
    return true;
}

QString redBroj(int red) { return s("Red ") + QString::number(red); }

// A barcode line: the barcode and the checked quantity.
struct LinijaBarKoda {
    QString barKod;
    double kolicina;
};

}  // namespace

double CenaBarKoda(double cena, double popust, double stopa, bool prodajneCene, bool veleprodaja) {
    // Example with cena 99, popust 10 and stopa 10: the discount gives 89.1, the VAT 98.01, and
    // rounding to the nearest half 98. In wholesale the VAT step is skipped and 89.1 becomes 89.
    // Discount and rounding apply only at selling-price locations.
    if (prodajneCene) {
        double c = cena * (100 - popust) / 100;
        if (!veleprodaja) c = c * (100 + stopa) / 100;
        return modLager::ZaokruziNaPola(c);
    }
    return veleprodaja ? cena : 0;
}

bool UvozBarKodova(const Racun& r, const QString& fajl) {
    if (r.zurId < 1) return false;
    if (fajl.isEmpty()) {
        modOpsti::PrikaziPoruku(2, 2, s("Uvoz podataka"), s("Niste odabrali fajl!"));
        return false;
    }
    if (fajl.right(3).toUpper() != kCSV) {
        modOpsti::PrikaziPoruku(2, 2, s("Uvoz podataka"), s("Niste dobro odabrali fajl!"));
        return false;
    }
    if (proknjizenUvozStavki(r)) return false;
    QStringList nenadjeni;
    try {
        // Every line is read and checked before anything is written.
        std::vector<LinijaBarKoda> linije;
        // Counts lines from 1 for the messages. Each file line adds exactly one entry to linije or
        // throws, so the second loop can start again at 0 and still name the same line numbers.
        int red = 0;
        for (const QString& tekst : redovi(fajl)) {
            ++red;
            // Only the first comma separates: all that follows it goes to the number check as the
            // quantity, so a line "123,4" gives barcode 123 and quantity 4.
            const qsizetype zarez = tekst.indexOf(u',');
            if (zarez < 0) throw Greska(kCSV, redBroj(red) + s(" bez zareza: ") + tekst);
            linije.push_back({ProveraUvoza::Tekst(tekst.left(zarez)),
                              ProveraUvoza::Broj(red, s("koli~ina"), tekst.mid(zarez + 1),
                                                 ProveraUvoza::Opseg::NeNegativnaKolicina)});
        }
        // One transaction: a line that cannot be written takes back the lines before it. The
        // barcodes not found are told once it has ended, in their order.
        const auto javiNenadjene = [&nenadjeni] {
            for (const QString& b : nenadjeni)
                modOpsti::PrikaziPoruku(4, 4, kCSV, s("Bar-kod: ") + b + s(" nije na|en!!"));
            nenadjeni.clear();
        };
        // The inner try limits the life of the Transakcija. When a line throws, t is destroyed
        // before the handler runs, so the messages about missing barcodes appear with the
        // transaction already ended and hold no database locks while the user reads them.
        try {
            Transakcija t;
            clsRoba roba;
            clsKnjige knjige;
            clsSLG slg;
            clsSur sur;
            double ukupno = 0;
            red = 0;
            for (const LinijaBarKoda& l : linije) {
                ++red;
                // An empty barcode names no article (it would match one without a barcode).
                const int robId =
                    l.barKod.trimmed().isEmpty() ? 0 : roba.DajRobIdPoBarkodu(l.barKod);
                // An unknown barcode is no failure: it is remembered for the messages and the
                // import goes on with the next line.
                if (robId <= 0) {
                    nenadjeni << l.barKod;
                    continue;
                }
                roba.PostaviSvojstva(robId, false);
                // An article without book data keeps both at 0, that is, full price and no
                // discount.
                double popust = 0, rabat = 0;
                knjige.Vidi(robId);
                if (knjige.rsJedno.IsOpen() && knjige.rsJedno.RecordCount() > 0) {
                    knjige.rsJedno.MoveFirst();
                    popust = msf::DajBrojPolja(knjige.rsJedno.value(s("Knj_Popust")));
                    rabat = msf::DajBrojPolja(knjige.rsJedno.value(s("Knj_Rabat")));
                }
                double prodCen =
                    CenaBarKoda(roba.dblCena, popust, roba.dblStopa, r.prodajneCene, r.veleprodaja);
                // A stock position at this location overrides the computed price, but only where
                // selling prices are kept. The article's own price is then not used at all.
                if (r.prodajneCene && slg.PostaviSvojstvaPozicije(r.zlgId, robId) > 0)
                    prodCen = slg.dblProdCen;
                const double nabCen = sur.DajPoslednjuCenuDobavljaca(r.zurId, r.plId, robId);
                // The line's values at both prices and the file's total, before it is written.
                const double vrednost = ProveraUvoza::Iznos(
                    red, s("vrednost"),
                    l.kolicina * std::max(std::fabs(prodCen), std::fabs(nabCen)));
                // With quantity 3, selling price 120 and purchase price 80, vrednost is 3 * 120 =
                // 360. Testing the larger price covers both products with one check, and the
                // absolute values keep a negative price from hiding a large amount.
                ukupno = ProveraUvoza::Iznos(red, s("ukupno"), ukupno + vrednost);
                // The exception carries kIzvor as its source, because the outer handler shows the
                // text only for that source and a general failure for others.
                if (dodajStavku(r, robId, roba.lngPorId, l.kolicina, prodCen, nabCen, rabat) <= 0)
                    throw Greska(ProveraUvoza::kIzvor, redBroj(red) + s(": roba sa bar-kodom: ") +
                                                           l.barKod + s(" nije uspe{no uneta!!"));
            }
            t.Potvrdi();
        } catch (const std::exception&) {
            // Missing barcodes are told first, then the rethrown exception reaches the outer
            // handlers, which show the reason and return false.
            javiNenadjene();
            throw;
        }
        javiNenadjene();
        modOpsti::PrikaziPoruku(1, 1, s("Uvoz iz CSV-a"), s("Gotovo!"));
        return true;
    } catch (const Greska& e) {
        // A refused row is named; anything else is the general failure.
        modOpsti::PrikaziPoruku(4, 4, kCSV,
                                e.izvor() == ProveraUvoza::kIzvor ? e.opis() : s("Gre{ska!!"));
        return false;
    } catch (const std::exception&) {
        modOpsti::PrikaziPoruku(4, 4, kCSV, s("Gre{ska!!"));
        return false;
    }
}

bool UvozTeksta(const Racun& r, const QString& fajl) {
    if (r.zurId < 1 || fajl.isEmpty() || !QFile::exists(fajl)) return false;
    if (proknjizenUvozStavki(r)) return false;
    try {
        // One transaction: a failure takes back the articles and items of the lines before it.
        Transakcija t;
        clsJM jm;
        jm.Izlistaj();
        // The unit labelled "kom", added as "Komad" when the firm has none.
        const auto kom = [&]() -> int {
            // Two passes at most: the first searches the list as loaded, and when it finds nothing
            // the unit is added and the list reloaded for the second. If that also fails the
            // result is 0.
            for (int pokusaj = 0; pokusaj < 2; ++pokusaj) {
                RecordSet l = jm.rsLista.Clone();
                for (l.MoveFirst(); l.IsOpen() && !l.Eof(); l.MoveNext())
                    if (msf::DajTekstPolja(l.value(s("Jm_Oznaka"))).trimmed() == s("kom"))
                        return l.value(s("Jm_Id")).toInt();
                if (pokusaj == 0) {
                    jm.Dodaj(s("Komad"), s("kom"), false);
                    jm.Izlistaj();
                }
            }
            return 0;
        };
        int jmKom = 0;
        clsRoba roba;
        clsSur sur;
        int broj = 0;
        for (const QString& red : redovi(fajl)) {
            ++broj;
            const QStringList polja = red.split(u';');
            // Four parts are needed, so "a;b;c" is refused and "a;b;c;" accepted. Only the first
            // three are read: barcode, old code and name.
            if (polja.size() < 4)
                throw Greska(s("Uvoz"), redBroj(broj) + s(" nema tri polja: ") + red);
            const QString barKod = ProveraUvoza::Tekst(polja[0]);
            const QString staraSifra = ProveraUvoza::Tekst(polja[1]).trimmed();
            int robId = roba.DajRobId(QString(), staraSifra, QString());
            if (robId <= 0) {
                // Looked up when the first article has to be created and kept for the later ones,
                // so a file whose articles all exist never adds a unit.
                if (jmKom == 0) jmKom = kom();
                clsRoba nova;
                nova.lngJmId = jmKom;
                nova.lngGrupId = 0;
                nova.strSifra = msf::DajSledecuSifru(s("Roba"), s("Rob_Sifra"), {}, 5, QString(),
                                                     QString(), s("0"), true);
                nova.strStaraSifra = staraSifra;
                nova.strNaziv = ProveraUvoza::Tekst(polja[2]);
                nova.strSifraDob.clear();
                nova.dblCena = nova.dblCenaEUR = 0;
                nova.lngTrId = 13;
                nova.blnFiksan = true;
                nova.blnImaPorez = true;
                nova.lngPorId = 4;
                nova.strBarKod = barKod;
                robId = nova.Dodaj(false);
                if (robId <= 0)
                    throw Greska(s("Uvoz"),
                                 redBroj(broj) + s(": artikal nije dodat: ") + staraSifra);
            }
            // Loaded for found and newly created articles alike, since the barcode comparison and
            // the item's tax rate below use the stored article.
            roba.PostaviSvojstva(robId, false);
            const QString kod = QString(barKod).remove(u' ');
            bool ima = roba.strBarKod.trimmed() == kod;
            roba.IzlistajBarKodove(robId);
            for (RecordSet b = roba.rsBarKodovi.Clone(); !ima && b.IsOpen() && !b.Eof();
                 b.MoveNext())
                ima = msf::DajTekstPolja(b.value(s("Bk_Kod"))).remove(u' ') == kod;
            // The code is added only when it is neither the article's main barcode nor among its
            // extra ones. A line with an empty barcode adds none.
            if (!ima && !kod.isEmpty() && roba.DodajBarKod(robId, kod) <= 0)
                throw Greska(s("Uvoz"), redBroj(broj) + s(": bar-kod nije dodat: ") + kod);
            // Comes after the barcode step on purpose of effect: an article that is already on the
            // invoice, or repeated in the file, gets no second item but still receives the new
            // barcode of its line.
            if (sur.RobaVecPostojiNaRacunu(r.zurId, robId) > 0) continue;
            // With quantity 0 clsSur.Dodaj only inserts the row and skips its recalculation, so no
            // costs are formed here.
            if (dodajStavku(r, robId, roba.lngPorId, 0, 0, 0, 0) <= 0)
                throw Greska(s("Uvoz"), redBroj(broj) + s(": stavka nije dodata: ") + staraSifra);
        }
        t.Potvrdi();
        return true;
    } catch (const std::exception& e) {
        modOpsti::PrikaziOpisGreske(e);
        return false;
    }
}

}  // namespace zorel::uvozUR
