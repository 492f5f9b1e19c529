// The stock receivers: a transfer record of a goods document taken in as an unposted local
// document of its area, header and lines through the area's adding operations, in the taking-in's
// one local transaction. A refusal shows its message and "Greska prilikom prenosa!!!" once the
// transaction ended and leaves nothing written.
#include "core/Parametri.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/Greska.h"
#include "data/Tekst.h"
#include "data/Zaokruzi.h"
#include "exchange/prenos/VrsteZaPrenos.h"
#include "exchange/prenos/clsPrenos.h"
#include "masterdata/artikli/clsRoba.h"
#include "masterdata/organizacija/clsMagacin.h"
#include "masterdata/organizacija/clsOJ.h"
#include "sales/otpremnice/Otpremnica.h"
#include "sales/otpremnice/clsOtpremnica.h"
#include "sales/prijemnice/clsZak.h"
#include "stock/interne/clsInternaPrijemnica.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"
#include "stock/lokacije/clsZLG.h"
#include "stock/pocetno/clsSPS.h"
#include "stock/pocetno/clsZPS.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "stock/trebovanja/clsInternoTrebovanje.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsTrebovanje.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

namespace zorel {
namespace {

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajTekstPolja;

const QString kIzvorRobnogPrijema = QStringLiteral("BUS.Prijem");

// A local write that gave no id fails the taking-in (its transaction is rolled back).
int upisanoRobno(int id, const char* gde) {
    // Hands a good id back, so it can wrap an adding call in place: 42 gives 42, while 0 and -1
    // throw.
    if (id < 1) throw Greska(kIzvorRobnogPrijema, s(gde) + s(": red nije upisan."));
    return id;
}

// A look-up's id: -1 (none) gives 0, 0 (a reported error) fails the taking-in.
int nadjenoRobno(int id, const char* gde) {
    // The two failing results must stay apart: 42 gives 42, -1 gives 0 and lets the document
    // continue without the link, and 0 throws.
    if (id == 0) throw Greska(kIzvorRobnogPrijema, s(gde) + s(": veza nije nadjena."));
    return std::max(0, id);
}

// The leading whole number of a datum's text ("" and text without digits give 0).
int vodeciBroj(const QString& tekst) {
    // Text after the number is ignored: " 12 A" gives 12 and "-3b" gives -3, while "A7" gives 0
    // because the digits do not come first.
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    // Marks the place after an optional sign, so a lone "-" counts as having no digits.
    const qsizetype pocetak = i;
    while (i < t.size() && t[i].isDigit()) ++i;
    // The sign is still part of the converted text. Digits too large for an int make toInt fail,
    // which also gives 0.
    return i > pocetak ? t.left(i).toInt() : 0;
}

// The local stock location with that ordinal; none (and ordinal 0) gives 0.
int lagerPoRednomBroju(int rbr) {
    // Negative ordinals are treated like 0. An ordinal unknown here gives 0 as well, so a caller
    // that cannot do without a location has to test the result itself.
    if (rbr < 1) return 0;
    return nadjenoRobno(clsZLG().NadjiZlgIdPoRednomBroju(rbr, false, 0), "NadjiZlgIdPoRednomBroju");
}

// One goods line of the record: the local article (-1 for an unknown code) and, when asked, its
// tax rate.
struct RobaPrijema {
    QString sifra;
    // A robId below 1 marks an article that is not known here and makes the receivers refuse the
    // document. porId stays 0 unless the tax rate was asked for.
    int robId = -1, porId = 0;
    double kolUl = 0, kolIzl = 0, prosCena = 0, prodCena = 0;
};

std::vector<RobaPrijema> robaPrijema(clsPrenos& p, int zprnId, bool saStopom,
                                     QHash<QString, std::pair<int, int>>& robe) {
    // Reads the record's goods lines and resolves their codes through robe, which maps a code to
    // the article's id and its tax rate id. The receivers pass the object's own robePrijema_, so
    // repeated codes cost one look-up, even between calls.
    p.IzlistajRobu(zprnId);
    RecordSet& r = p.rsRobe;
    if (!r.IsOpen()) throw Greska(kIzvorRobnogPrijema, s("Lista robe nije procitana."));
    std::vector<RobaPrijema> l;
    clsRoba roba;
    for (r.MoveFirst(); !r.Eof(); r.MoveNext()) {
        RobaPrijema x{.sifra = DajTekstPolja(r.value(s("Stvr_Sifra"))),
                      .kolUl = DajBrojPolja(r.value(s("Stvr_Kol_Ul"))),
                      .kolIzl = DajBrojPolja(r.value(s("Stvr_Kol_Izl"))),
                      .prosCena = DajBrojPolja(r.value(s("Stvr_Pros_Cena"))),
                      .prodCena = DajBrojPolja(r.value(s("Stvr_Prod_Cena")))};
        auto i = robe.find(x.sifra);
        if (i == robe.end()) {
            const int id = roba.DajRobIdPoSifri(x.sifra, false, 0);
            // Zero is a failed look-up and stops the taking-in. An unknown code comes back as -1,
            // which is kept so that nepoznata can name it.
            if (id == 0) throw Greska(kIzvorRobnogPrijema, s("DajRobIdPoSifri"));
            // The -1 in the second place means that the tax rate has not been read yet.
            i = robe.insert(x.sifra, {id, -1});
        }
        x.robId = i->first;
        if (saStopom && x.robId > 0) {
            // The rate is read on first need and kept in the map. An entry made by a call without
            // saStopom can therefore be completed by a later call that wants the rate.
            if (i->second < 0) {
                if (!roba.PostaviSvojstva(x.robId, false))
                    throw Greska(kIzvorRobnogPrijema, s("clsRoba.PostaviSvojstva"));
                i->second = roba.lngPorId;
            }
            x.porId = i->second;
        }
        l.push_back(x);
    }
    return l;
}

// The code of the first line whose article is unknown locally; null when none.
QString nepoznata(const std::vector<RobaPrijema>& l) {
    // The callers recognise "none" by isNull, not isEmpty. An unknown line whose code is null is
    // therefore returned as empty but not null text, as otherwise the document would pass as
    // having no unknown article.
    for (const RobaPrijema& x : l)
        if (x.robId < 1) return x.sifra.isNull() ? QString(QLatin1String("")) : x.sifra;
    return {};
}

// The organisational unit of a local stock location; 0 for none.
int jedinicaLagera(int lager) {
    // Location 0 is a valid "none" and gives unit 0 without a read. A given location that cannot
    // be loaded throws, and a negative unit id becomes 0.
    if (lager < 1) return 0;
    clsZLG l;
    if (!l.PostaviSvojstva(lager)) throw Greska(kIzvorRobnogPrijema, s("clsZLG.PostaviSvojstva"));
    return std::max(0, l.lngOjId);
}

QString porukaRobe(const QString& sifra) {
    return s("Roba sa {ifrom ") + sifra + s(" ne postoji!");
}

// The header's own numbers.
struct ZaglavljePrijema {
    int redBr = 0;
    QString brDok;
    QDateTime datum;
};

ZaglavljePrijema zaglavljePrijema(const RecordSet& z) {
    // Reads the current row, so the record set must already stand on the record's header.
    return {int(DajBrojPolja(z.value(s("Zprn_Dok_Red_Br")))),
            DajTekstPolja(z.value(s("Zprn_Dok_Br_Dok"))),
            z.value(s("Zprn_Dok_Datum")).toDateTime()};
}

}  // namespace

// Answers from a map filled once for each transfer record. The first question about a new zprnId_
// loads all its fields, and later ones need no further database call.
QString clsPrenos::dodatniPrijema(const QString& polje) {
    if (dodatniZprn_ != zprnId_) {
        RecordSet rs = dba().RunSPReturnRSZaPrenos(s("s_Dodatni_Podaci_Lista"),
                                                   {parametri::ceo(s("@ZprnId"), zprnId_)});
        // Thrown before the map is cleared and before dodatniZprn_ changes, so a failed list is
        // never remembered as loaded.
        if (!rs.IsOpen()) throw Greska(kIzvorRobnogPrijema, s("s_Dodatni_Podaci_Lista"));
        dodatni_.clear();
        // The first datum of a field, as the single read gives it.
        for (rs.MoveFirst(); rs.RecordCount() > 0 && !rs.Eof(); rs.MoveNext()) {
            const QString k = DajTekstPolja(rs.value(s("Dp_Polje")));
            if (!dodatni_.contains(k))
                dodatni_.insert(k, DajTekstPolja(rs.value(s("Dp_Vrednost"))));
        }
        // Set only after the whole list is in the map; set earlier, a read broken off halfway
        // would later pass as complete.
        dodatniZprn_ = zprnId_;
    }
    // A missing field gives empty text, so vodeciBroj turns it into 0 and the callers need no
    // separate test for its presence.
    return dodatni_.value(polje, QString(QLatin1String("")));
}

int clsPrenos::odbijPrijem(const QString& naslov, const QString& tekst) {
    // Refusing does not throw, so it must come before anything is written. The receivers below
    // call it ahead of their first Dodaj.
    porukaPrijema(tekst, naslov);  // the dispatch adds "Greska prilikom prenosa!!!" for -1
    return -1;
}

void clsPrenos::registrujRobnePrijemnike() {
    using prenos::postaviPrijemnika;
    // Nine of the stock writer's kinds get a receiver here; others, such as NIV and RASH, are not
    // registered by this method.
    postaviPrijemnika(s("PS"), [](clsPrenos& p) { return p.PrenesiPocetnoStanje(); });
    postaviPrijemnika(s("TREB"), [](clsPrenos& p) { return p.PrenesiTrebovanje(); });
    postaviPrijemnika(s("PRED"), [](clsPrenos& p) { return p.PrenesiPredajnicu(); });
    postaviPrijemnika(s("INTR"), [](clsPrenos& p) { return p.PrenesiInternoTrebovanje(); });
    postaviPrijemnika(s("PREN"), [](clsPrenos& p) { return p.PrenesiPrenosnicu(); });
    postaviPrijemnika(s("INOTP"), [](clsPrenos& p) { return p.PrenesiInternuOtpremnicu(); });
    postaviPrijemnika(s("INPRI"), [](clsPrenos& p) { return p.PrenesiInternuPrijemnicu(); });
    postaviPrijemnika(s("OTP"), [](clsPrenos& p) { return p.PrenesiOtpremnicu(); });
    postaviPrijemnika(s("PRI"), [](clsPrenos& p) { return p.PrenesiPrijemnicu(); });
}

// Fills the header object, checks the articles, then adds the header and its lines. The location
// comes from the "Lager" datum, and a missing or unknown one leaves the opening stock with
// location 0.
int clsPrenos::PrenesiPocetnoStanje() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    clsZPS z;
    // The initial values have to be set first, because the assignments below replace some of them.
    if (!z.PostaviInicSvojstva())
        throw Greska(kIzvorRobnogPrijema, s("clsZPS.PostaviInicSvojstva"));
    z.lngZlgId = lager;
    z.lngMagId = 0;
    z.lngRbr = h.redBr;
    z.datDatum = h.datum;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    int id = upisanoRobno(z.Dodaj(), "clsZPS.Dodaj");
    for (const RobaPrijema& x : roba) {
        clsSPS st;
        // Prepared anew for each line, before the line's own values are assigned, so nothing
        // carries over from the line before.
        if (!st.PostaviInicijalneVrednosti(id))
            throw Greska(kIzvorRobnogPrijema, s("clsSPS.PostaviInicijalneVrednosti"));
        st.lngZpsId = id;
        st.lngRobId = x.robId;
        // The opening stock takes kolUl as its quantity; kolIzl is not used.
        st.dblKolicina = x.kolUl;
        st.dblProsCen = x.prosCena;
        st.dblProdCen = x.prodCena;
        upisanoRobno(st.Dodaj(id), "clsSPS.Dodaj");
    }
    return id;
}

// The unit is not sent for this kind, so it is derived from the local location. Without a location
// both are 0 and the requisition is still added.
int clsPrenos::PrenesiTrebovanje() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    const int oj = jedinicaLagera(lager);
    clsTrebovanje t;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id = upisanoRobno(
        t.Dodaj(lager, 0, oj, 0, 0, h.redBr, h.brDok, h.datum, napomenaPrijema()), "clsTrebovanje");
    // The lines are numbered anew in the order they are read, so three lines get 1, 2 and 3, since
    // the package carries no line ordinals. The quantity is kolIzl.
    int rb = 0;
    for (const RobaPrijema& x : roba)
        upisanoRobno(t.DodajStavku(id, x.robId, ++rb, x.kolIzl, x.prosCena, 0),
                     "clsTrebovanje.DodajStavku");
    return id;
}

// Works like PrenesiTrebovanje but takes kolUl as the quantity. DodajStavku also has a different
// argument order here: a 0 stands before the article, and no value follows the price.
int clsPrenos::PrenesiPredajnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    const int oj = jedinicaLagera(lager);
    clsPredajnica t;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id = upisanoRobno(
        t.Dodaj(lager, 0, oj, 0, 0, h.redBr, h.brDok, h.datum, napomenaPrijema()), "clsPredajnica");
    int rb = 0;
    for (const RobaPrijema& x : roba)
        upisanoRobno(t.DodajStavku(id, 0, x.robId, ++rb, x.kolUl, x.prosCena),
                     "clsPredajnica.DodajStavku");
    return id;
}

int clsPrenos::PrenesiInternoTrebovanje() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    // The sender adds no "Lager" datum for this kind, so the location is asked from
    // lagerIzVrednosti. Unlike in PrenesiTrebovanje, a missing location refuses the document.
    const int lager = lagerIzVrednosti();
    if (lager < 1) {
        return odbijPrijem(s("Prenos Intrremnice"), s("Neispravno trebovanje, nema lagera!"));
    }
    const QString sifra = dodatniPrijema(s("OJ")).trimmed();
    // The sent code gives the unit, not the location. No code gives 0 without a look-up, a code
    // unknown here also gives 0, and only a failed look-up throws.
    const int oj = sifra.isEmpty() ? 0 : nadjenoRobno(clsOJ().NadjiPoSifri(sifra, false), "clsOJ");
    clsInternoTrebovanje t;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id =
        upisanoRobno(t.Dodaj(lager, 0, oj, 0, h.redBr, h.brDok, h.datum, napomenaPrijema(), false),
                     "clsInternoTrebovanje");
    int rb = 0;
    for (const RobaPrijema& x : roba)
        upisanoRobno(t.DodajStavku(id, x.robId, ++rb, x.kolIzl, x.prosCena),
                     "clsInternoTrebovanje.DodajStavku");
    return id;
}

int clsPrenos::PrenesiPrenosnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    // Source and destination are resolved independently from their own ordinals. Either one may be
    // 0 when it was not sent or is unknown here, and the transfer note is still added.
    const int izvor = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("LagerIzvor"))));
    const int ponor = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("LagerPonor"))));
    clsPrenosnica p;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, true, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id =
        upisanoRobno(p.Dodaj(izvor, 0, ponor, 0, h.redBr, h.brDok, h.datum, napomenaPrijema(), 0),
                     "clsPrenosnica");
    // Every line with ordinal 1.
    for (const RobaPrijema& x : roba)
        upisanoRobno(p.DodajStavku(id, x.robId, x.porId, 1, x.kolIzl, x.prosCena, x.prodCena, 0),
                     "clsPrenosnica.DodajStavku");
    return id;
}

int clsPrenos::PrenesiInternuOtpremnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    // The name must match the sender's "Ulazni lager" exactly, because the map is searched by the
    // full text.
    const int ulazni = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Ulazni lager"))));
    clsInternaOtpremnica o;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    // The one date of the record fills both date arguments.
    const int id = upisanoRobno(
        o.Dodaj(lager, 0, ulazni, 0, 0, h.redBr, h.brDok, h.datum, h.datum, napomenaPrijema()),
        "clsInternaOtpremnica");
    int rb = 0;
    // Lines take kolIzl and keep both prices, with a 0 between them; swapping the last arguments
    // would store the selling price in the wrong place.
    for (const RobaPrijema& x : roba)
        upisanoRobno(o.DodajStavku(id, x.robId, ++rb, x.kolIzl, x.prosCena, 0, x.prodCena),
                     "clsInternaOtpremnica.DodajStavku");
    return id;
}

int clsPrenos::PrenesiInternuPrijemnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    // The counterpart of "Ulazni lager" in PrenesiInternuOtpremnicu: here the other location is
    // the issuing one.
    const int izlazni = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Izlazni lager"))));
    clsInternaPrijemnica o;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id =
        upisanoRobno(o.Dodaj(lager, 0, izlazni, 0, h.redBr, h.brDok, h.datum, napomenaPrijema(), 0),
                     "clsInternaPrijemnica");
    int rb = 0;
    // The receiving side of the movement takes kolUl, where PrenesiInternuOtpremnicu takes kolIzl.
    for (const RobaPrijema& x : roba)
        upisanoRobno(o.DodajStavku(id, x.robId, ++rb, x.kolUl, x.prosCena, x.prodCena),
                     "clsInternaPrijemnica.DodajStavku");
    return id;
}

int clsPrenos::PrenesiOtpremnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const QString naslov = s("Prenos otpremnice");
    const int lager = lagerIzVrednosti();
    const int plPrenos = int(DajBrojPolja(rsZJedno.value(s("Pl_Id"))));
    // Both conditions are tested together, but the missing location is named first when both fail.
    // plPrenos is the partner's id in the transfer record, not a local one, so it is tested before
    // partnerPrijema translates it.
    if (lager < 1 || plPrenos < 1) {
        return odbijPrijem(naslov, lager < 1 ? s("Neispravna otpremnica, nema lagera!")
                                             : s("Pravno lice ne postoji!!!"));
    }
    const int pl = partnerPrijema(plPrenos);
    const QString mag = dodatniPrijema(s("Mag_Red_Br")).trimmed();
    const int magRbr = mag.isEmpty() ? 0 : vodeciBroj(mag);
    // A missing, zero or negative ordinal gives warehouse 0 without a look-up. An ordinal unknown
    // here also gives 0, and a failed look-up throws.
    const int magId =
        magRbr < 1 ? 0 : nadjenoRobno(clsMagacin().DajIdPoRednomBroju(magRbr), "clsMagacin");
    // These texts are sent only when filled in, so a field left out by the sender becomes empty
    // text in the delivery note.
    const auto datum = [this](const char* k) { return dodatniPrijema(s(k)); };
    Otpremnica z{.zlgId = lager,
                 .magId = magId,
                 .plId = pl,
                 .redBr = h.redBr,
                 .brDok = h.brDok,
                 .datum = h.datum,
                 .napomena = napomenaPrijema(),
                 .robuPrimio = datum("Zo_Robu_Primio"),
                 .brojLK = datum("Zo_Broj_LK"),
                 .brojVozila = datum("Zo_Broj_Vozila"),
                 .imeVozaca = datum("Zo_Ime_Vozaca"),
                 .mestoIsporuke = datum("Zo_Mesto_Isporuke")};
    clsOtpremnica o;
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, false, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    const int id = upisanoRobno(o.Dodaj(z), "clsOtpremnica");
    // Every line with ordinal 1 and average price 0.
    std::vector<StavkaOtpremnice> stavke;
    for (const RobaPrijema& x : roba)
        stavke.push_back(
            {.redBr = 1, .robId = x.robId, .kolicina = x.kolIzl, .prodCena = x.prodCena});
    // The lines are added in one call, so success is judged by the number of results: three lines
    // need three. Fewer throws, which also undoes the header already added.
    if (o.DodajStavke(id, stavke).size() != qsizetype(stavke.size()))
        throw Greska(kIzvorRobnogPrijema, s("clsOtpremnica.DodajStavke: red nije upisan."));
    return id;
}

// Refuses a receipt without a partner, then adds the header and saves its lines one at a time. A
// missing location is accepted here as 0, unlike in PrenesiOtpremnicu.
int clsPrenos::PrenesiPrijemnicu() {
    const ZaglavljePrijema h = zaglavljePrijema(rsZJedno);
    const int plPrenos = int(DajBrojPolja(rsZJedno.value(s("Pl_Id"))));
    int pl = 0;
    if (plPrenos > 0) {
        // Without this handler the exception would leave the method and the user would not get the
        // refusal below with its own message.
        try {
            pl = partnerPrijema(plPrenos);
        } catch (const Greska&) {
            pl = 0;  // missing from the transfer database
        }
    }
    if (pl < 1) {
        return odbijPrijem(s("Prijemnica"), s("Pravno lice nije prona|eno!"));
    }
    const int lager = lagerPoRednomBroju(vodeciBroj(dodatniPrijema(s("Lager"))));
    clsZak z;
    bool inostrana = false;
    if (!z.PostaviInicijalneVrednosti(inostrana))
        throw Greska(kIzvorRobnogPrijema, s("clsZak.PostaviInicijalneVrednosti"));
    // Assigned after the initial values, which would otherwise overwrite what came from the
    // record.
    z.lngZlgId = lager;
    z.lngPlId = pl;
    z.lngRedBr = h.redBr;
    z.lngPredlozeniRedBr = 0;  // the sender's ordinal; a taken one gives way
    z.strBrdok = h.brDok;
    z.datDatum = h.datum;
    z.strNapomena = napomenaPrijema();
    // Every line table requires its article: an unknown one refuses the document.
    const std::vector<RobaPrijema> roba = robaPrijema(*this, zprnId_, true, robePrijema_);
    if (const QString n = nepoznata(roba); !n.isNull())
        return odbijPrijem(s("Prenos"), porukaRobe(n));
    int id = upisanoRobno(z.Dodaj(), "clsZak.Dodaj");
    int rb = 0;
    for (const RobaPrijema& x : roba) {
        clsSak st;
        if (!st.PostaviInicijalneVrednosti(id))
            throw Greska(kIzvorRobnogPrijema, s("clsSak.PostaviInicijalneVrednosti"));
        st.lngZupId = id;
        st.lngRobId = x.robId;
        st.lngPorId = x.porId;
        st.lngRedBr = ++rb;
        st.dblKolicina = x.kolUl;
        // The sent average price serves as both purchase and net price, as the record has no
        // separate net price.
        st.dblNabCen = x.prosCena;
        st.dblNetoCen = x.prosCena;
        st.dblProdCen = x.prodCena;
        // The value is price times quantity rounded to two decimals, so 2.35 for 4 pieces gives
        // 9.40.
        st.dblVrednost = ZaokruziNaParno(x.prosCena * x.kolUl, 2);
        // Added, then saved with its net price and value (and the receipt's value).
        st.lngSakId = upisanoRobno(st.Dodaj(id), "clsSak.Dodaj");
        // A failed save throws like a failed add, so a receipt is not left with lines that were
        // added but not completed.
        upisanoRobno(st.Izmeni(st.lngSakId), "clsSak.Izmeni");
    }
    return id;
}

}  // namespace zorel
