/*
 * Copies a goods receipt into another receipt, or its lines into a transfer, an internal dispatch,
 * a requisition or an internal receipt. Where a dialog has already saved the target's header,
 * kopirajLinije adds the lines in one transaction and removes that header on failure. Kopiraj and
 * UInternuPrijemnicu create the header themselves inside the transaction, so they have nothing to
 * remove. The exchange and incoming invoice functions are set from outside and kept in one shared
 * object that usluge() exposes.
 */
#include "sales/prijemnice/KopijePrijemnice.h"

#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "ui/forma/modRs.h"

namespace zorel::kopijePrijemnice {
namespace {

namespace msf = modStandardneFunkcije;
const QString kNaslovKopijaPri = QStringLiteral("Prijemnica");

// A receipt line as the copies read it.
struct LinijaPri {
    int robId, porId;
    // `rabat` is the line's own rebate, `popust` the book's discount; only UPrenosnicu uses the
    // discount and the tax rate.
    double kolicina, nabCen, rabat, netoCen, prodCen, stopa, popust;
};

// Throws when the lines could not be read, so that a failed read is not mistaken for a receipt
// without lines, which gives an empty vector.
std::vector<LinijaPri> linijePri(int zupId) {
    clsSak sak;
    sak.NapuniListu(zupId);
    if (!sak.rsLista.IsOpen()) throw Greska(kNaslovKopijaPri, s("Stavke nisu u~itane."));
    std::vector<LinijaPri> v;
    for (RecordSet st = sak.rsLista.Clone(); !st.Eof(); st.MoveNext()) {
        const auto b = [&](const char* p) { return msf::DajBrojPolja(st.value(s(p))); };
        v.push_back({st.value(s("Rob_Id")).toInt(), st.value(s("Por_Id")).toInt(),
                     b("Sup_Kolicina"), b("Sup_Nab_Cen"), b("Sup_Rabat"), b("Sup_Neto_Cen"),
                     b("Sup_Prod_Cen"), b("Por_Stopa"), b("Knj_Popust")});
    }
    return v;
}

// The target line's ordinal: after the document's last line.
struct CiljKopije {
    // The target's line table, its ordinal column and the column that ties a line to its header.
    const char* tabela;
    const char* redBr;
    const char* kljuc;
};

// The lines through `dodaj` (the line and its ordinal; above 0 when added) in one transaction;
// on a failure "Gre{ka" and `ukloni` removes the header the dialog saved.
int kopirajLinije(int zupId, int id, const CiljKopije& c,
                  const std::function<int(const LinijaPri&, int)>& dodaj,
                  const std::function<void()>& ukloni) {
    // Returns the number of lines added, 0 when either id is missing and -1 on failure. A receipt
    // without lines also gives 0, and the target's header then stays.
    if (zupId <= 0 || id <= 0) return 0;
    int dodato = 0;
    try {
        const std::vector<LinijaPri> linije = linijePri(zupId);
        Transakcija t;
        for (const LinijaPri& l : linije) {
            // Asked again for every line, after the previous one was added: if the document ends
            // at 4, the copies get 5, 6 and so on.
            const int redBr =
                msf::DajSledeciBroj(s(c.tabela), s(c.redBr), {{s(c.kljuc), id}}, true);
            if (dodaj(l, redBr) <= 0) throw Greska(kNaslovKopijaPri, s("Stavka nije dodata."));
            ++dodato;
        }
        t.Potvrdi();
        return dodato;
    } catch (const std::exception&) {
        // The transaction object is already gone when this runs, because unwinding destroys it
        // before the handler starts. The header was saved before that transaction began, so it has
        // to be deleted separately.
        if (ukloni) ukloni();
        modOpsti::PrikaziGresku(kNaslovKopijaPri, s("Gre{ka"));
        return -1;
    }
}

// A static inside the function is created on first use, so the setters work even if called during
// start-up.
Usluge& uslugePri() {
    static Usluge u;
    return u;
}

}  // namespace

// Selling price for a transfer: the book's discount comes off the purchase price, then tax is
// added and the result rounded to 2 decimals. 1000 with discount 10 and rate 10 gives 900, then
// 990.00.
double ProdajnaCenaPrenosa(double nabCena, double popustKnjige, double stopa) {
    return ZaokruziNaParno((100 + stopa) * (nabCena * (100 - popustKnjige) / 100) / 100, 2);
}

int Kopiraj(int zupId) {
    clsZak z;
    if (zupId <= 0 || !z.PostaviSvojstva(zupId)) return 0;
    try {
        Transakcija t;
        modRs::KopijaDokumenta k;
        k.kljuc = s("Zup_Id");
        k.kljucStavke = s("Sup_Id");
        k.zaglavlje = s("Zu_Pri");
        k.stavke = s("Su_Pri");
        k.rbrZaglavlja = s("Zup_Red_Br");
        k.rbrStavke = s("Sup_Red_Br");
        k.proknjizeno = s("Zup_Proknjizeno");
        // The copy keeps the source's dates: the next ordinal of its series in that year,
        // taken under the numbering lock.
        const RedniBroj::Opseg opseg = clsZak::OpsegRednogBroja(z.blnInostrana, z.datDatum);
        // The lock must come before the read, or two copies made at the same time could take the
        // same ordinal. The lambda refers to `opseg`, so `k` must not outlive this block.
        k.sledeciRbr = [&opseg] {
            RedniBroj::Zakljucaj(opseg);
            return RedniBroj::Sledeci(opseg);
        };
        // A copy is no invoice's receipt, no storno, no kept repeat and has no calculation
        // until it is posted.
        k.ocisti = {{s("Zur_Id"), QVariant()},
                    {s("Zup_Storno"), 0},
                    {s("Zup_Rbr_Kalk"), 0},
                    {s("Zup_Red_Br_Ponovljen"), 0}};
        // A failed copy is turned into an exception, which skips the confirmation and ends in the
        // handler that reports it and returns 0.
        const int novi = modRs::KopirajDokument(k, zupId);
        if (novi <= 0) throw Greska(kNaslovKopijaPri, s("Prijemnica nije iskopirana."));
        // The new receipt's value is refreshed before the confirmation, so both are committed
        // together.
        clsZak::ObnoviVrednost(novi);
        t.Potvrdi();
        return novi;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, s("F_Zak_Lista"), s("Kopiranje"));
        return 0;
    }
}

int UPrenosnicu(int zupId, int zprenId) {
    clsPrenosnica p;
    return kopirajLinije(
        zupId, zprenId, {"Stv_Pren", "Spren_Red_Br", "Zpren_Id"},
        [&](const LinijaPri& l, int redBr) {
            // The net price goes in as the line's price, while the selling price starts from the
            // price before the line's rebate.
            return p.DodajStavku(zprenId, l.robId, l.porId, redBr, l.kolicina, l.netoCen,
                                 ProdajnaCenaPrenosa(l.nabCen, l.popust, l.stopa), 0);
        },
        [&] { p.Brisi(zprenId); });
}

int UInternuOtpremnicu(int zupId, int zioId) {
    clsInternaOtpremnica o;
    return kopirajLinije(
        zupId, zioId, {"Sint_Otp", "Sio_Red_Br", "Zio_Id"},
        [&](const LinijaPri& l, int redBr) {
            // The price before rebate is both the price and the selling price.
            return o.DodajStavku(zioId, l.robId, redBr, l.kolicina, l.nabCen, l.rabat, l.nabCen);
        },
        [&] { o.Brisi(zioId); });
}

int UTrebovanje(int zupId, int ztrId) {
    clsTrebovanje tr;
    return kopirajLinije(
        zupId, ztrId, {"Stv_Treb", "Str_Red_Br", "Ztr_Id"},
        [&](const LinijaPri& l, int redBr) {
            // A requisition line gets only the net price; the receipt's rebate and selling price
            // are not passed on.
            return tr.DodajStavku(ztrId, l.robId, redBr, l.kolicina, l.netoCen, 0);
        },
        [&] { tr.Brisi(ztrId); });
}

// Returns the new header's id, not a count of lines as the three copies above do. A receipt
// without lines still yields an internal receipt.
int UInternuPrijemnicu(int zupId) {
    clsZak z;
    if (zupId <= 0 || !z.PostaviSvojstva(zupId)) return 0;
    try {
        const std::vector<LinijaPri> linije = linijePri(zupId);
        Transakcija t;
        const int rbr = msf::DajSledeciBroj(s("Zint_Pri"), s("Zip_Red_Br"));
        const QString br = msf::DajSledecuSifru(s("Zint_Pri"), s("Zip_Br_Dok"), {}, 6, QString(),
                                                msf::SufiksGodine());
        clsInternaPrijemnica ip;
        const int zipId = ip.Dodaj(z.lngZlgId, 0, 0, 0, rbr, br, z.datDatum, QString(), 0);
        // No header: nothing copied, nothing said.
        if (zipId <= 0) return 0;
        for (const LinijaPri& l : linije) {
            const int redBr =
                msf::DajSledeciBroj(s("Sint_Pri"), s("Sip_Red_Br"), {{s("Zip_Id"), zipId}}, true);
            // One refused line abandons the whole copy: the exception leaves before the
            // confirmation, with the header in the same transaction.
            if (ip.DodajStavku(zipId, l.robId, redBr, l.kolicina, l.netoCen, l.prodCen) <= 0)
                throw Greska(kNaslovKopijaPri, s("Stavka nije dodata."));
        }
        t.Potvrdi();
        return zipId;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovKopijaPri, s("Gre{ka"));
        return 0;
    }
}

void postaviRazmenu(std::function<QString(int)> izvezi,
                    std::function<int(const QString&, int)> uvezi) {
    // A second call replaces both functions set before; the incoming invoice function has its own
    // setter and is untouched.
    uslugePri().izvezi = std::move(izvezi);
    uslugePri().uvezi = std::move(uvezi);
}

void postaviUlazniRacun(std::function<int(int)> ulazniRacun) {
    uslugePri().ulazniRacun = std::move(ulazniRacun);
}

// Read-only access to the shared object; a function set later is visible through a reference
// obtained earlier.
const Usluge& usluge() { return uslugePri(); }

}  // namespace zorel::kopijePrijemnice
