/*
 * Shows and edits the document lists of five kinds through one window class, the differences
 * coming from kRegistriVrsta and a few switches on the kind. A reload runs Lista, which asks cls_
 * for the headers, tests each against sel and copies the accepted ones into the common shape of
 * NoviSkup; Stavke then fills the lines grid for the current header. Commands write through cls_
 * and afterwards read the header row or the lines again, so the grids follow the stored data. The
 * record sets inside cls_ are emptied and refilled by each reading, so take what you need before
 * the next one.
 */
#include "stock/trebovanja/RegistarTrebovanja.h"

#include "core/Izbori.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/lokacije/F_Zlg_Izbor.h"
#include "stock/modLager.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/trebovanja/F_Trebovanje_Det.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/clsPredajnica.h"
#include "stock/trebovanja/clsTrebovanje.h"
#include "ui/RecordSetModel.h"
#include "ui/SakrijKolone.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <array>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using KT = KodTrebovanja;
using IS = IzborStavke;
using PS = ProveraStanja;

// The kinds in the order of KodTrebovanja.
const std::array<RegistarVrste, 5> kRegistriVrsta{{
    {.kod = KT::TREB,
     .ime = "F_Trebovanje_Lista",
     .naslov = "Trebovanje",
     .svojstvo = "lngZtrId",
     .selekcija = "F_Trebovanje_Sel",
     .meni = "mnuTrebovanje",
     .natpisMenija = "Trebovanje..",
     .natpisNovog = "Novi dokument",
     .selekcijaNaOtvaranju = true,
     .poRedBr = true,
     .sume = true,
     .meniKolona = "mnuPostavka",
     .natpisKolona = "Postavka",
     .nasilne = true,
     .stavkeUvekOtvorene = false,
     .udeo = 2,
     .izbor = IS::SaLagera,
     .stanje = PS::Odbija,
     .proknjizenPreIzmene = nullptr,
     .proknjizenPosleStanja = "Izmena nije dozvoljena",
     .kursorUKolicinu = true,
     .otvoriKolicinu = true,
     .serijski = true,
     .osveziPosleDodavanja = false,
     .dodavanjeProknjizenog = "Trebovanje je proknji`eno!",
     .brisanjeProknjizenog = "Trebovanje je proknji`eno",
     .naslovBrisanja = "Trebovanje",
     .vecProknjizen = "Trebovanje je ve} proknji`eno",
     .nijeProknjizen = "Trebovanje nije proknji`eno",
     .proknjizenFin = "Trebovanje je proknji`eno u finansijsko",
     .naslovListe = "Lista Trebovanja",
     .brisanjeBezStavki = true,
     .natpisKopije = "Kopiranje trebovanja",
     .proknjizitiBr = "@elite li proknji`iti trebovanje br. ",
     .naslovKnjizenja = "Knji`enje trebovanja"},
    {.kod = KT::PRED,
     .ime = "F_Predajnica_Lista",
     .naslov = "Predajnica",
     .svojstvo = "lngZprId",
     .selekcija = "F_Predajnica_Sel",
     .meni = "mnuPredajnica",
     .natpisMenija = "Predajnica..",
     .natpisNovog = "Dodaj",
     .selekcijaNaOtvaranju = true,
     .poRedBr = true,
     .sume = true,
     .meniKolona = "mnuPostavka",
     .natpisKolona = "Postavka",
     .nasilne = true,
     .stavkeUvekOtvorene = false,
     .udeo = 2,
     .izbor = IS::Roba,
     .stanje = PS::Nema,
     .proknjizenPreIzmene = "Predajnica je proknji`ena!",
     .proknjizenPosleStanja = nullptr,
     .kursorUKolicinu = true,
     .otvoriKolicinu = false,
     .serijski = true,
     .osveziPosleDodavanja = false,
     .dodavanjeProknjizenog = "Predajnica je proknji`ena!",
     .brisanjeProknjizenog = "Predajnica je proknji`ena",
     .naslovBrisanja = "Predajnica",
     .vecProknjizen = "Predajnica je ve} proknji`ena",
     .nijeProknjizen = "Predajnica nije proknji`ena",
     .proknjizenFin = "Predajnica je proknji`ena u finansijsko",
     .naslovListe = "Lista predajnica",
     .brisanjeBezStavki = true,
     .natpisKopije = "Kopiranje predajnice",
     .proknjizitiBr = "@elite li proknji`iti predajnica br. ",
     .naslovKnjizenja = "Knji`enje predajnice"},
    {.kod = KT::INTR,
     .ime = "F_Interno_Trebovanje_Lista",
     .naslov = "Interno trebovanje",
     .svojstvo = "lngZitId",
     .selekcija = "F_Interno_Trebovanje_Sel",
     .meni = "mnuTrebovanje",
     .natpisMenija = "Trebovanje..",
     .natpisNovog = "Novi dokument",
     .selekcijaNaOtvaranju = false,
     .poRedBr = false,
     .sume = false,
     .meniKolona = "mnuKolone",
     .natpisKolona = "Kolone",
     .nasilne = true,
     .stavkeUvekOtvorene = false,
     .udeo = 1.9,
     .izbor = IS::SaLagera,
     .stanje = PS::Upozorava,
     .proknjizenPreIzmene = nullptr,
     .proknjizenPosleStanja = nullptr,
     .kursorUKolicinu = true,
     .otvoriKolicinu = true,
     .serijski = false,
     .osveziPosleDodavanja = false,
     .dodavanjeProknjizenog = "Trebovanje je proknji`eno!",
     .brisanjeProknjizenog = "Trebovanje je proknji`eno",
     .naslovBrisanja = "Trebovanje",
     .vecProknjizen = "Trebovanje je ve} proknji`eno",
     .nijeProknjizen = "Trebovanje nije proknji`eno",
     .proknjizenFin = nullptr,
     .naslovListe = "Lista internih trebovanja",
     .brisanjeBezStavki = false,
     .natpisKopije = "Kopiranje trebovanja",
     .proknjizitiBr = nullptr,
     .naslovKnjizenja = nullptr},
    {.kod = KT::REV,
     .ime = "F_Revers_Lista",
     .naslov = "Revers",
     .svojstvo = "lngZrvId",
     .selekcija = "F_Interno_Trebovanje_Sel",
     .meni = "mnuRevers",
     .natpisMenija = "Revers..",
     .natpisNovog = "Dodaj",
     .selekcijaNaOtvaranju = false,
     .poRedBr = false,
     .sume = false,
     .meniKolona = nullptr,
     .natpisKolona = nullptr,
     .nasilne = true,
     .stavkeUvekOtvorene = true,
     .udeo = 2.2,
     .izbor = IS::LagerIliRoba,
     .stanje = PS::Upozorava,
     .proknjizenPreIzmene = "Revers je proknji`en!",
     .proknjizenPosleStanja = nullptr,
     .kursorUKolicinu = false,
     .otvoriKolicinu = false,
     .serijski = false,
     .osveziPosleDodavanja = false,
     .dodavanjeProknjizenog = "Revers je proknji`en!",
     .brisanjeProknjizenog = "Revers je proknji`en",
     .naslovBrisanja = "Revers",
     .vecProknjizen = "Revers je ve} proknji`en",
     .nijeProknjizen = "Revers nije proknji`en",
     .proknjizenFin = "Revers je proknji`en u finansijsko",
     .naslovListe = "Lista reversa",
     .brisanjeBezStavki = false,
     .natpisKopije = "Kopiranje ",
     .proknjizitiBr = nullptr,
     .naslovKnjizenja = nullptr},
    {.kod = KT::RAZD,
     .ime = "F_Razduzenje_Lista",
     .naslov = "Razduzenje",
     .svojstvo = "lngZrzId",
     .selekcija = "F_Interno_Trebovanje_Sel",
     .meni = "mnuRazduzenje",
     .natpisMenija = "Razduzenje..",
     .natpisNovog = "Dodaj",
     .selekcijaNaOtvaranju = false,
     .poRedBr = false,
     .sume = false,
     .meniKolona = nullptr,
     .natpisKolona = nullptr,
     .nasilne = false,
     .stavkeUvekOtvorene = false,
     .udeo = 1.6,
     .izbor = IS::Revers,
     .stanje = PS::Nema,
     .proknjizenPreIzmene = nullptr,
     .proknjizenPosleStanja = nullptr,
     .kursorUKolicinu = false,
     .otvoriKolicinu = false,
     .serijski = false,
     .osveziPosleDodavanja = true,
     .dodavanjeProknjizenog = "Razduzenje je proknji`eno!",
     .brisanjeProknjizenog = "Razduzenje je proknji`eno",
     .naslovBrisanja = "Razduzenje",
     .vecProknjizen = "Razduzenje je ve} proknji`eno",
     .nijeProknjizen = "Razduzenje nije proknji`eno",
     .proknjizenFin = nullptr,
     .naslovListe = "Lista razdu`enja",
     .brisanjeBezStavki = false,
     .natpisKopije = "Kopiranje razduzenja",
     .proknjizitiBr = nullptr,
     .naslovKnjizenja = nullptr},
}};

// A grid column of a kind: {Z} and {S} stand for the header's and the lines' prefix.
struct KolonaVrste {
    // May contain a placeholder; saPrefiksima must resolve it before the name is compared with a
    // record set's column.
    const char* polje;
    const char* naslov;
    int sirina;
    // Null for a column shown without a format; saKolonama passes it on as an empty string.
    const char* format = nullptr;
};

const char* const kIznosTreb = "##,##0.00";
const char* const kDatumTreb = "dd.mm.yyyy";

const KolonaVrste kRbrZ{"{Z}_Red_Br", "Red br", 700};
const KolonaVrste kBrDokZ{"{Z}_BR_DOK", "Broj- oznaka", 1200};
const KolonaVrste kDatumZ{"{Z}_Datum", "Datum", 1100, kDatumTreb};
const KolonaVrste kLagerZ{"Zlg_NAZIV", "Lager", 2000};
const KolonaVrste kOjZ{"Oj_Naziv", "Organizaciona jedinica", 2000};
const KolonaVrste kRadnikZ{"Fl_Naziv", "Radnik", 2000};
const KolonaVrste kNalogZ{"Znl_Br_Dok", "Nalog", 1500};
const KolonaVrste kVrednostZ{"{Z}_Vrednost", "Vrednost", 1300, kIznosTreb};
// The same field as kVrednostZ under another title, for the kinds that show the sales value beside
// it and must tell the two apart.
const KolonaVrste kNabavnaZ{"{Z}_Vrednost", "Nabavna vrednost", 1300, kIznosTreb};
const KolonaVrste kProdajnaZ{"Prodajna_Vrednost", "Prodajna vrednost", 1300, kIznosTreb};
const KolonaVrste kKnjRobZ{"{Z}_PROKNJIZENO_Rob", "Knj. rob.", 700};
const KolonaVrste kKnjFinZ{"{Z}_PROKNJIZENO_Fin", "Knj. fin.", 700};
const KolonaVrste kStornoZ{"{Z}_Storno", "Stor  no", 600};

// The order of each list is the order of the grid's columns. A column named here needs a field of
// the same resolved name in NoviSkup, or the register has no value to show in it.
std::vector<KolonaVrste> koloneZaglavljaVrste(KT k) {
    switch (k) {
        case KT::TREB:
            return {kRbrZ,   kBrDokZ,    kDatumZ,  kLagerZ,  kOjZ,    kRadnikZ,
                    kNalogZ, kVrednostZ, kKnjRobZ, kKnjFinZ, kStornoZ};
        case KT::PRED:
            return {kRbrZ,
                    kBrDokZ,
                    kDatumZ,
                    kLagerZ,
                    {"Oj_Naziv", "Org. jedinica", 2000},
                    kRadnikZ,
                    kVrednostZ,
                    kNalogZ,
                    kKnjRobZ,
                    kKnjFinZ,
                    {"Pl_Naziv", "Kupac", 2000}};
        case KT::INTR:
            return {kRbrZ,    kBrDokZ,  kDatumZ,    kLagerZ,
                    kOjZ,     kRadnikZ, kVrednostZ, {"Zit_Na_Upotrebu", "Upo treba", 600},
                    kKnjRobZ, kKnjFinZ, kStornoZ};
        case KT::REV:
            return {kRbrZ,
                    kBrDokZ,
                    kDatumZ,
                    kLagerZ,
                    kOjZ,
                    {"Fl_Naziv", "Fizi~ko lice", 2000},
                    {"Zrv_Napomena", "Napomena", 2500},
                    kNabavnaZ,
                    kProdajnaZ,
                    kKnjRobZ,
                    kKnjFinZ};
        case KT::RAZD:
            return {kRbrZ,     kBrDokZ,    kDatumZ,  kLagerZ,  kOjZ,    kRadnikZ,
                    kNabavnaZ, kProdajnaZ, kKnjRobZ, kKnjFinZ, kStornoZ};
    }
    return {};
}

const KolonaVrste kRbrS{"{S}_Red_Br", "Rbr", 500};
const KolonaVrste kSifraS{"Rob_Sifra", "[ifra", 800};
const KolonaVrste kStaraS{"Rob_Stara_Sifra", "Stara {ifra", 1000};
const KolonaVrste kRobaS{"Rob_Naziv", "Roba", 3000};
const KolonaVrste kKolicinaS{"{S}_Kolicina", "Koli~ina", 1000, kIznosTreb};
const KolonaVrste kJmS{"Jm_Oznaka", "Jm", 500};
const KolonaVrste kCenaS{"{S}_Cena", "Cena", 1100, kIznosTreb};
const KolonaVrste kVrednostS{"{S}_Vrednost", "Vrednost", 1300, kIznosTreb};
const KolonaVrste kSkartS{"{S}_Skart", "[kart", 900, kIznosTreb};
const KolonaVrste kSerS{"Sb_Broj", "Ser.", 1200};
const KolonaVrste kNabCenaS{"{S}_Cena", "Nabavna cena", 1100, kIznosTreb};
const KolonaVrste kNabVredS{"{S}_Vrednost", "Nabavna vrednost", 1300, kIznosTreb};
const KolonaVrste kProdCenaS{"{S}_Prod_Cena", "Prodajna cena", 1100, kIznosTreb};
const KolonaVrste kProdVredS{"Prodajna_Vrednost", "Prodajna vrednost", 1300, kIznosTreb};

// The ordinal must stay first in each list: StavkaIzmenjena takes column 0 to be the ordinal and
// reloads the lines in that case instead of refreshing the header. The fields named here are those
// built by Stavke.
std::vector<KolonaVrste> koloneStavkiVrste(KT k) {
    switch (k) {
        case KT::TREB:
            return {kRbrS, kSifraS, kStaraS,    kRobaS,  kKolicinaS,
                    kJmS,  kCenaS,  kVrednostS, kSkartS, kSerS};
        case KT::PRED:
            return {kRbrS,
                    kSifraS,
                    kStaraS,
                    kRobaS,
                    {"{S}_Kolicina", "Koli~ina  (bez {karta)", 1000, kIznosTreb},
                    kJmS,
                    {"{S}_Cena", "Cena", 1100, "##,##0.0000"},
                    kVrednostS,
                    kSkartS,
                    kSerS};
        case KT::INTR:
            return {kRbrS, kSifraS, kRobaS, kKolicinaS, kJmS, kCenaS, kVrednostS};
        case KT::REV:
        case KT::RAZD:
            return {kRbrS,     kSifraS,   kRobaS,     kKolicinaS, kJmS,
                    kNabCenaS, kNabVredS, kProdCenaS, kProdVredS};
    }
    return {};
}

// With the header prefix Ztr, "{Z}_Red_Br" becomes "Ztr_Red_Br"; a name without a placeholder,
// such as "Zlg_NAZIV", comes back unchanged.
QString saPrefiksima(const VrstaTrebovanja& v, const char* polje) {
    QString t = QLatin1String(polje);
    t.replace(s("{Z}"), QLatin1String(v.z));
    t.replace(s("{S}"), QLatin1String(v.s));
    return t;
}

// The declared fields with the register's columns first, in their order.
std::vector<dokument::OpisPolja> saKolonama(const VrstaTrebovanja& v,
                                            std::vector<dokument::OpisPolja> polja,
                                            const std::vector<KolonaVrste>& kolone) {
    std::vector<forma::KolonaRegistra> k;
    for (const KolonaVrste& c : kolone)
        k.push_back({saPrefiksima(v, c.polje), QLatin1String(c.naslov), c.sirina,
                     c.format ? QString::fromLatin1(c.format) : QString()});
    return forma::saKolonama(std::move(polja), k);
}

QStringList filteriVrste(const VrstaTrebovanja& v) {
    QStringList f{kolonaZaglavlja(v, "_BR_DOK"), s("ZLG_NAZIV"), s("OJ_NAZIV"), s("FL_NAZIV")};
    // The work order can be filtered only in the kinds whose record has one. The two tests below
    // compare the kind's text code, since VrstaTrebovanja holds it as a string and not as an
    // enumerator.
    if (v.nalog) f << s("Znl_Br_Dok");
    if (QLatin1String(v.kod) == QLatin1String("PRED")) f << s("Pl_Naziv");
    if (QLatin1String(v.kod) == QLatin1String("REV")) f << s("Zrv_Napomena");
    return f;
}

// The typed cells: ordinal, quantity, prices and scrap; the article's name (and the serial
// number) carry a button.
QVector<Registar::Opis::CelijaStavke> celijeVrste(const VrstaTrebovanja& v) {
    QVector<Registar::Opis::CelijaStavke> c{{kolonaStavke(v, "_Red_Br"), true},
                                            {s("Rob_Naziv"), false, true},
                                            {kolonaStavke(v, "_Kolicina"), true},
                                            {kolonaStavke(v, "_Cena"), true}};
    // Scrap, sale price and serial number exist only in some kinds, so their cells follow the
    // flags of the kind's record. A cell given here for a kind without the field would name a
    // column that its lines grid does not list.
    if (v.skart) c.push_back({kolonaStavke(v, "_Skart"), true});
    if (v.prodCena) c.push_back({kolonaStavke(v, "_Prod_Cena"), true});
    if (v.serijski) c.push_back({s("Sb_Broj"), false, true});
    return c;
}

// Translates a table entry into the description the base document register works from. It starts
// with the table and column names made from the kind's prefixes, then adds the messages and the
// posting rules. It runs while the base is being constructed, so it may use the entry and free
// functions but no member of the register.
RegistarDokumenta::Dokument opisDokumentaTrebovanja(const RegistarVrste& r) {
    const VrstaTrebovanja& v = vrstaTrebovanja(r.kod);
    const auto z = [&](const char* o) { return kolonaZaglavlja(v, o); };
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima(v.kod, v.zaglavlje, v.z, v.stavke, v.s);
    // A requisition's reversal negates its scrap too; a handover's keeps it.
    if (r.kod == KT::TREB) d.negiranoUStornu = {kolonaStavke(v, "_Skart")};
    d.naslov = QLatin1String(r.naslov);
    d.naslovListe = QLatin1String(r.naslovListe);
    if (r.kod == KT::PRED) d.naslovIzvozaListe = s("Lista Predajnica");
    d.sumeListe = z("_Vrednost");
    d.meniSvih = "Proknjizi SVE u robno";
    d.poruke.vecProknjizen = QLatin1String(r.vecProknjizen);
    d.poruke.nijeProknjizen = QLatin1String(r.nijeProknjizen);
    // A kind without this message keeps whatever text the description starts with; building a
    // string from the null pointer would replace it with an empty one.
    if (r.proknjizenFin) d.poruke.proknjizenFin = QLatin1String(r.proknjizenFin);
    using S = RegistarDokumenta::Dokument::SviURobno;
    // A null question text is itself the switch: such a kind posts in bulk without asking, while
    // the others ask for each document under their own title. Show reads the same pointer to
    // decide whether the bulk financial posting is offered.
    if (r.proknjizitiBr) {
        d.sviURobno = S::PitanjePoDokumentu;
        d.poruke.proknjizitiBr = QLatin1String(r.proknjizitiBr);
        d.poruke.naslovKnjizenja = QLatin1String(r.naslovKnjizenja);
    } else {
        d.sviURobno = S::BezPitanja;
    }
    // The four flags below are exceptions of single kinds: the loan for this one and for
    // nasilnoBezPrisutnog, the discharge for its reversal and for having no financial posting, the
    // requisition for clearing the reversal flag on a copy.
    d.posleSvihPrvi = r.kod == KT::REV;
    d.storniranjeKnjiziSve = r.kod == KT::RAZD;
    d.finansijsko = r.kod != KT::RAZD;
    d.kopijaCistiStorno = r.kod == KT::TREB;
    d.nasilnoBezPrisutnog = r.kod == KT::REV;
    // The lambda keeps a copy of the kind and makes its own DokumentTrebovanja at each call. It
    // cannot use cls_, which does not exist yet when this description is built.
    d.brojeviKopije = [kod = r.kod](int id, bool storno) {
        RegistarDokumenta::Dokument::BrojeviKopije b;
        QString broj;
        // Without numbers the result is an empty optional, so the caller can tell a failure from a
        // copy numbered 0.
        if (!DokumentTrebovanja(kod).BrojeviKopije(id, storno, b.redBr, broj))
            return std::optional<RegistarDokumenta::Dokument::BrojeviKopije>();
        b.brDok = broj;
        return std::optional(b);
    };
    return d;
}

modRs::KoloneGrida koloneRegistra(std::span<const dokument::OpisPolja> polja, bool sve) {
    // The BREM layouts show four decimals: the requisition's quantity, the internal
    // requisition's quantity, price and value.
    return forma::koloneDokumenta(polja,
                                  [sve](const dokument::OpisPolja& f, modRs::KolonaGrida& c) {
                                      if (!sve) return;
                                      // The test goes by the end of the name, so it holds for any
                                      // line or header prefix and for either letter case.
                                      if (f.kolona.endsWith(s("_Kolicina"), Qt::CaseInsensitive) ||
                                          f.kolona.endsWith(s("_Cena"), Qt::CaseInsensitive) ||
                                          f.kolona.endsWith(s("_Vrednost"), Qt::CaseInsensitive))
                                          c.format = s("##,##0.0000");
                                  });
}

// The same word is looked for in a different session setting for each of the two kinds, so one may
// have the wider layout while the other does not. The remaining kinds keep the declared formats.
bool bremTreb(KT k) {
    if (k == KT::TREB) return sesija().strTipIR == QLatin1String("BREM");
    if (k == KT::INTR) return sesija().strVrstaDelatnosti == QLatin1String("BREM");
    return false;
}

// The item columns, with the BREM formats: TREB its quantity, INTR quantity, price and value.
modRs::KoloneGrida koloneStavkiRegistra(KT k) {
    const dokument::Opis d = deklaracijaTrebovanja(k);
    modRs::KoloneGrida c = koloneRegistra(d.poljaStavki, false);
    if (!bremTreb(k)) return c;
    for (modRs::KolonaGrida& kol : c) {
        const bool kolicina = kol.polje.endsWith(s("_Kolicina"), Qt::CaseInsensitive);
        const bool vrednost = kol.polje.endsWith(s("_Cena"), Qt::CaseInsensitive) ||
                              kol.polje.endsWith(s("_Vrednost"), Qt::CaseInsensitive);
        // For the requisition only the quantity changes to four decimals, price and value keeping
        // their two; for the internal requisition all three change.
        if (kolicina || (k == KT::INTR && vrednost)) kol.format = s("##,##0.0000");
    }
    return c;
}

// The totals button is offered under the same flag that Sume tests, so change both together. The
// list is put together in display order, with the four navigation buttons last.
QStringList dugmadVrste(const RegistarVrste& r) {
    QStringList d{s("Dodaj"),     s("Izmeni"), s("Brisi"), s("Vidi"),  s("Sort"),
                  s("Selekcija"), s("Filter"), s("Trazi"), s("Stavke")};
    if (r.sume) d << s("Sum");
    d << s("Prvi") << s("Prethodni") << s("Sledeci") << s("Zadnji");
    return d;
}

// Built before any member of the window exists, as an argument of the base constructor. The
// declared columns, filters and cells must speak of the same field names, since the typed cells
// are matched to the lines by name.
Registar::Opis opisRegistraTrebovanja(const RegistarVrste& r) {
    const VrstaTrebovanja& v = vrstaTrebovanja(r.kod);
    const dokument::Opis d = deklaracijaTrebovanja(r.kod);
    return {.ime = QLatin1String(r.ime),
            .naslov = QLatin1String(r.naslov),
            .kolone = koloneRegistra(d.polja, false),
            .filteri = filteriVrste(v),
            .sume = kolonaZaglavlja(v, "_Vrednost"),
            .dugmad = dugmadVrste(r),
            .stavke = true,
            .koloneStavki = koloneStavkiRegistra(r.kod),
            .udeoZaglavlja = r.udeo,
            .izborKolona = r.meniKolona != nullptr,
            .celijeStavki = celijeVrste(v)};
}

// Makes an unset link look the same wherever it came from: 0 and null both become null, while 57
// passes unchanged.
QVariant id0Treb(const QVariant& v) { return v.isNull() || v.toInt() == 0 ? QVariant() : v; }

// A column the set does not have reads as 0, which lets one routine serve the lists of kinds with
// and without, for example, Znl_Id. A fraction is cut off, not rounded.
int celoTreb(const RecordSet& rs, const QString& polje) {
    return rs.indeksPolja(polje) < 0 ? 0 : int(DajBrojPolja(rs.value(polje)));
}

}  // namespace

// The enumerator's value is the index and is not checked, so a new kind needs its table entry at
// exactly that position and the array's size raised.
const RegistarVrste& registarVrste(KodTrebovanja k) { return kRegistriVrsta[size_t(k)]; }

// Joins what the document, the dialog and the register each declare about a kind. The register
// takes its grid columns from here, so a change in koloneZaglavljaVrste or koloneStavkiVrste
// reaches the window without further code. The result is built anew at each call.
dokument::Opis deklaracijaTrebovanja(KodTrebovanja k) {
    const VrstaTrebovanja& v = vrstaTrebovanja(k);
    return {.kod = QLatin1String(v.kod),
            .dijalog = QLatin1String(dijalogTrebovanja(k).ime),
            .registar = QLatin1String(registarVrste(k).ime),
            .zaglavlje = tabelaTrebovanja(k),
            .polja = saKolonama(v, dokument::opisi(poljaTrebovanja(k)), koloneZaglavljaVrste(k)),
            .stavke = tabelaStavkiTrebovanja(k),
            .poljaStavki =
                saKolonama(v, dokument::opisi(poljaStavkeTrebovanja(k)), koloneStavkiVrste(k))};
}

// Decides whether one header belongs in the list. It works on plain values and touches neither the
// window nor the database.
bool RegistarTrebovanja::RedZadovoljavaSelekciju(const Selekcija& sel, int lngId, bool saNalogom,
                                                 const Red& red) {
    // A given document overrides the criteria: with lngId 57 only header 57 passes, even outside
    // the chosen period.
    if (lngId > 0) return red.id == lngId;
    // A criterion rejects only when both sides are known. With unit 5 chosen, a document of unit 7
    // is left out, while those of unit 5 and those without a unit stay.
    const auto razlicit = [](int izabran, int u) { return izabran > 0 && u > 0 && izabran != u; };
    if (razlicit(sel.zlgId, red.zlgId) || razlicit(sel.magId, red.magId) ||
        razlicit(sel.ojId, red.ojId) || razlicit(sel.flId, red.flId))
        return false;
    // The work order is stricter than the links above: with order 5 chosen, a document that names
    // no order (0) is left out as well.
    if (saNalogom && sel.znlId > 0 && sel.znlId != red.znlId) return false;
    // Both ends belong to the period, so documents dated on its first and last day are shown; an
    // invalid end sets no limit.
    if (sel.od.isValid() && red.datum < sel.od) return false;
    if (sel.doDana.isValid() && red.datum > sel.doDana) return false;
    return true;
}

// The refusing check first rounds the stock to five decimals, so that the remainder of floating
// point sums does not block an issue: 2.9999999 in stock covers a quantity of 3. The warning check
// compares the unrounded number and reports the same pair, but its caller lets the change through.
bool RegistarTrebovanja::StanjePokriva(ProveraStanja p, double stanje, double kolicina) {
    switch (p) {
        case PS::Nema:
            return true;
        case PS::Odbija:
            return ZaokruziNaParno(stanje, 5) >= kolicina;
        case PS::Upozorava:
            return stanje >= kolicina;
    }
    return true;
}

// The base class gets its descriptions from registarVrste(kod) and not from v_, because members
// are initialised after the base. The handover needs its own document class in cls_; the other
// kinds share DokumentTrebovanja, told apart by the code it is given.
RegistarTrebovanja::RegistarTrebovanja(KodTrebovanja kod, QWidget* parent)
    : RegistarDokumenta(opisRegistraTrebovanja(registarVrste(kod)),
                        opisDokumentaTrebovanja(registarVrste(kod)), parent),
      v_(registarVrste(kod)),
      vt_(vrstaTrebovanja(kod)),
      cls_(kod == KT::PRED ? std::make_unique<clsPredajnica>()
                           : std::make_unique<DokumentTrebovanja>(kod)) {
    napraviDugmadStavki({.selekcija = [this] { Selektuj(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    napraviMenije();
    // The period starts as the whole current year: opened on 15 March 2024, it runs from 1 January
    // to 31 December 2024. The selection can change it before the first reading.
    const QDate danas = Sat::danas();
    sel.od = QDate(danas.year(), 1, 1);
    sel.doDana = QDate(danas.year(), 12, 31);
}

RegistarTrebovanja::~RegistarTrebovanja() { lngId = 0; }

// Creates the menus from left to right in the order of the calls, leaving out those a kind does
// not have. Entries that come with the shared menus but do not suit the kind are hidden later, in
// Show.
void RegistarTrebovanja::napraviMenije() {
    const bool treb = v_.kod == KT::TREB;
    QMenu* st = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(st, "Lista", "1. Lista ", [this] {
        if (brojRedova() > 0) Stampaj();
    });
    if (treb) st->addSeparator();
    const auto jedan = [this] { StampajDokument(); };
    const char* natpisJednog = treb                 ? "2. Pojedinacno za arhivu"
                               : v_.kod == KT::PRED ? "2. Jedna predajnica"
                               : v_.kod == KT::INTR ? "2. Jedno trebovanje"
                               : v_.kod == KT::REV  ? "2. Jedan"
                                                    : "2. Jedna prijemnica";
    const bool trebovanja = treb || v_.kod == KT::INTR;
    stavkaMenija(st, treb ? "tlbArhiva" : "Jedna", natpisJednog, jedan);

    QMenu* m = meniDokumenta({v_.meni, v_.natpisMenija, v_.natpisNovog, [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    // The shared document menu creates this entry itself, so its text can be changed only
    // afterwards, by looking the action up by name.
    if (QAction* a = findChild<QAction*>(s("mnuKopiranje")))
        a->setText(QLatin1String(v_.natpisKopije));
    krajMenijaDokumenta(m, {.excelLista = "mnuExcelLista",
                            .natpisExcelListe = trebovanja           ? "Lista trebovanja"
                                                : v_.kod == KT::PRED ? "Lista predajnica"
                                                                     : "Lista",
                            .excelJedan = "mnuExcelJedno",
                            .natpisExcelJednog = trebovanja           ? "Jedno trebovanje"
                                                 : v_.kod == KT::PRED ? "Jedna predajnica"
                                                                      : "Pojedinacno",
                            .stampaLista = "mnuLista",
                            .stampaJedan = treb ? "mnuArhiva" : "mnuPojedinacno",
                            .izveziListu = [this] { IzveziListu(); },
                            .izveziJedan = [this] { IzveziDokument(); },
                            .stampajJedan = jedan});
    // The requisition's single print has its own action name, and only there is the caption
    // replaced; for the other kinds the search is not made at all.
    if (QAction* a = treb ? findChild<QAction*>(s("mnuArhiva")) : nullptr)
        a->setText(s("Pojedinacno za arhivu"));

    napraviMeniKnjizenja();
    if (v_.serijski) {
        QMenu* p = meniNaTraci("mnuPovezaniDokumenti", "Povezani dokumenti");
        stavkaMenija(p, "mnuSerijskiBrojevi",
                     treb ? "Serijski brojevi / opisi" : "Serijski brojevi",
                     [this] { SerijskiBrojevi(); });
    }
    // The two tools go in opposite directions: the requisition fills its own lines from a bill of
    // materials, while the handover makes a separate requisition.
    if (treb) {
        QMenu* a = meniNaTraci("mnuAlati", "Programski alati..");
        stavkaMenija(a, "mnuPravljenjeStavki", "Pravljenje stavki na osnovu sastavnice",
                     [this] { PravljenjeStavki(); });
    }
    if (v_.kod == KT::PRED) {
        QMenu* a = meniNaTraci("mnuAlati", "Programski alati..");
        stavkaMenija(a, "mnuPravljenjeTrebovanja", "Pravljenje trebovanja na osnovu sastavnice",
                     [this] { NapraviTrebovanje(); });
    }
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    // A null name means the kind has no column menu; opisRegistraTrebovanja derives izborKolona
    // from the same pointer, so the menu and the feature appear together.
    if (v_.meniKolona) {
        QMenu* k = meniNaTraci(v_.meniKolona, v_.natpisKolona, PravoKomande::Slobodno);
        stavkaMenija(k, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
        stavkaMenija(k, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    }
    izlazNaTraci();
}

// Brings the window up: it applies the mode, hides unsuitable entries, asks for the selection at
// the first opening and only then lets the base show the register. The selection has to come
// before the base call so that the first list is already read with the chosen criteria.
void RegistarTrebovanja::Show() {
    primeniRezim();
    // Entries the kind has not: the discharge's forced ones, the bulk ones of some kinds.
    const bool sviFin = v_.proknjizitiBr != nullptr;
    // The loop only hides and never shows, so an entry made invisible elsewhere stays invisible.
    // The last pair is false for each kind, which removes that entry throughout.
    for (const auto& [ime, vidljiva] :
         {std::pair{"mnuNasilnaCrta", v_.nasilne}, std::pair{"mnuNasilnoKnjizenje", v_.nasilne},
          std::pair{"mnuNasilnoRasknjizavanje", v_.nasilne},
          std::pair{"mnuProknjiziSveURobno", v_.kod != KT::INTR && v_.kod != KT::RAZD},
          std::pair{"mnuProknjiziSveUFin", sviFin}, std::pair{"mnuRasknjiziSveIzFin", false}})
        if (QAction* a = findChild<QAction*>(QLatin1String(ime)); a && !vidljiva)
            a->setVisible(false);
    // The flag is set before the dialog opens, so the question is put at most once in the life of
    // a window, even when the user gives up. A caller that has set lngId wants one document and is
    // not asked.
    if (!otvoren_) {
        otvoren_ = true;
        // A cancelled opening selection closes the window unshown.
        if (v_.selekcijaNaOtvaranju && lngId < 1 &&
            sesija().strVrstaDelatnosti != QLatin1String("TALVE") && !izaberi()) {
            close();
            return;
        }
    }
    RegistarDokumenta::Show();
    setWindowTitle(QLatin1String(v_.naslov));
    posleUcitavanja();
}

// The order matters: the move to the last row comes before the lines are loaded, otherwise they
// would belong to another header. Lista sorts these kinds by ordinal, so the last row is the one
// with the highest number.
void RegistarTrebovanja::posleUcitavanja() {
    if (v_.poRedBr && brojRedova() > 0) Zadnji();
    // A new load brings the value columns back into question, so they are hidden again each time;
    // the lines grid has its turn in StavkePrikazane.
    if (blnSakritiCene) modOpsti::SakrijKoloneVrednosti(grid(), nullptr);
    ucitajStavke();
}

// Offers the present criteria and takes the dialog's values over only after confirmation. On
// false, sel and lngId are as before, which lets Selektuj leave the list alone.
bool RegistarTrebovanja::izaberi() {
    SelekcijaTrebovanja d(v_.selekcija, this);
    // The dialog works with date and time while sel holds bare dates: a valid day goes in as
    // midnight, and an invalid one stays invalid in both directions, meaning no limit.
    const auto dan = [](const QDate& x) {
        return x.isValid() ? QDateTime(x, QTime(0, 0)) : QDateTime();
    };
    d.dtOd = dan(sel.od);
    d.dtDo = dan(sel.doDana);
    d.lngZlgId = sel.zlgId;
    d.lngMagId = sel.magId;
    d.lngOjId = sel.ojId;
    d.lngFlId = sel.flId;
    d.lngZnlId = sel.znlId;
    d.lngTrId = sel.trId;
    d.strTr = sel.tr;
    Modalno::PrikaziModalno(&d);
    if (!d.blnSelektovati) return false;
    sel.od = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    sel.doDana = d.dtDo.isValid() ? d.dtDo.date() : QDate();
    sel.zlgId = d.lngZlgId;
    sel.magId = d.lngMagId;
    sel.ojId = d.lngOjId;
    sel.flId = d.lngFlId;
    sel.znlId = d.lngZnlId;
    sel.trId = d.lngTrId;
    sel.tr = d.strTr;
    // Without this a register opened on a single document would go on showing just that one, since
    // RedZadovoljavaSelekciju looks at lngId before the criteria.
    lngId = 0;
    return true;
}

bool RegistarTrebovanja::Selektuj() {
    if (!izaberi()) return false;
    Ucitaj();
    posleUcitavanja();
    return true;
}

// ---- Prints

RecordSet RegistarTrebovanja::LinijeSelekcije() const {
    // Turns the criteria in force into numbered label and text rows for the print's heading.
    // Criteria that are not set take no number, so the rows run 1, 2, 3 without gaps.
    RecordSet l = modStampa::NoviRsLabele();
    int rbr = 0;
    const auto dodaj = [&](const QString& labela, const QString& tekst) {
        l.dodajRed({++rbr, labela, tekst});
    };
    const QSqlDatabase db = modBaza::cnBaza();
    const auto tekst = [&](const char* sql, int id) {
        return DajTekstPolja(Sql::skalar(db, QLatin1String(sql), {{s("Id"), id}}));
    };
    if (sel.zlgId > 0) dodaj(s("Lager:"), NazivLagera(sel.zlgId));
    if (sel.magId > 0) dodaj(s("Magacin:"), NazivMagacina(sel.magId));
    if (sel.ojId > 0)
        dodaj(s("Ogranizaciona jedinica:"),
              tekst("SELECT Oj_Naziv FROM Organizacione_Jedinice WHERE Oj_Id = :Id", sel.ojId));
    if (sel.flId > 0)
        dodaj(s("Radnik:"), tekst("SELECT FL_PREZIME || ' ' || FL_IME FROM Fizicka_Lica WHERE "
                                  "Fl_Id = :Id",
                                  sel.flId));
    // The handover prints its work order before the period and the requisition after it, which is
    // why the lambda is called from two places.
    const auto nalog = [&](const char* labela) {
        if (vt_.nalog && sel.znlId > 0)
            dodaj(QLatin1String(labela),
                  tekst("SELECT Znl_Br_Dok FROM Zag_Nal WHERE Znl_Id = :Id", sel.znlId));
    };
    if (v_.kod == KT::PRED) nalog("Radni nalog br:");
    if (sel.od.isValid() || sel.doDana.isValid()) {
        QString t;
        if (sel.od.isValid()) t = s(" Od: ") + sel.od.toString(s("dd.MM.yyyy"));
        if (sel.doDana.isValid()) t += s("  Do: ") + sel.doDana.toString(s("dd.MM.yyyy"));
        // With only an end set, t is "  Do: 31.12.2024" and trimming leaves "Do: 31.12.2024"; with
        // both ends the inner spaces remain and separate them.
        dodaj(s("Za razdoblje:"), t.trimmed());
    }
    if (v_.kod == KT::TREB) nalog("Radni nalog br: ");
    l.zavrsiUcitavanje();
    return l;
}

// ---- Lists

void RegistarTrebovanja::ucitajNaloge(int znlId) {
    // Fills nalozi_, from which dodajRed takes the number, title and customer of a work order.
    // With 0 it reads the orders of the current company, with a positive id just that order.
    const QSqlDatabase db = modBaza::cnBaza();
    // Work orders come with production; without it no document names one.
    if (Sql::kolone(db, s("Zag_Nal")).isEmpty()) return;
    const QString upit =
        s("SELECT n.Znl_Id, n.Znl_Br_Dok, n.Znl_Naslov, p.Pl_Naziv FROM Zag_Nal n LEFT JOIN "
          "Pravna_Lica p ON p.Pl_Id = n.Pl_Id WHERE ");
    // The single reading does not test the company, so an order named by a document is found by
    // its id alone. An order already in nalozi_ is replaced by the new reading.
    RecordSet rs =
        znlId > 0 ? Sql::upit(db, upit + s("n.Znl_Id = :Id"), {{s("Id"), znlId}})
                  : Sql::upit(db, upit + s("n.Kom_Id = :KomId"), {{s("KomId"), sesija().lngKomId}});
    for (; rs.IsOpen() && !rs.Eof(); rs.MoveNext())
        nalozi_.insert(rs.value(s("Znl_Id")).toInt(), {DajTekstPolja(rs.value(s("Znl_Br_Dok"))),
                                                       DajTekstPolja(rs.value(s("Znl_Naslov"))),
                                                       DajTekstPolja(rs.value(s("Pl_Naziv")))});
}

// The conditions passed in are not used: the class gets just the article type, and the other
// criteria are applied row by row in Lista.
RecordSet RegistarTrebovanja::Izlistaj(const Uslovi&) {
    // Emptied first, so that a failed reading cannot hand back the list of an earlier one.
    cls_->rsZlista = RecordSet();
    try {
        cls_->Izlistaj(sel.trId);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vt_.izvor), s("Izlistaj"));
    }
    return cls_->rsZlista;
}

// Reads, filters and reshapes the headers for the grid. The work orders must be loaded before the
// loop, because dodajRed looks each one up in nalozi_ and leaves the texts empty when it is not
// there.
RecordSet RegistarTrebovanja::Lista() {
    // The frame's print lines read the period.
    selekcija.od = sel.od;
    selekcija.doDana = sel.doDana;
    const RecordSet iz = Izlistaj(selekcija);
    nalozi_.clear();
    if (vt_.nalog) ucitajNaloge(0);
    RecordSet rs = NoviSkup();
    const QString kljuc = kolonaZaglavlja(vt_, "_Id"), datum = kolonaZaglavlja(vt_, "_Datum");
    if (iz.IsOpen())
        for (RecordSet z = iz.Clone(); !z.Eof(); z.MoveNext()) {
            // Only the values the selection compares are taken; a link column the kind does not
            // have reads as 0, which the test treats as unknown.
            const Red r{.id = celoTreb(z, kljuc),
                        .zlgId = celoTreb(z, s("Zlg_Id")),
                        .magId = celoTreb(z, s("Mag_Id")),
                        .ojId = celoTreb(z, s("Oj_Id")),
                        .flId = celoTreb(z, s("Fl_Id")),
                        .znlId = celoTreb(z, s("Znl_Id")),
                        .datum = DajDatumPolja(z.value(datum)).date()};
            if (RedZadovoljavaSelekciju(sel, lngId, vt_.nalog, r)) dodajRed(z, rs, true);
        }
    rs.zavrsiUcitavanje();
    // The kinds without this flag keep the order in which the class returned the rows.
    if (v_.poRedBr) rs.setSort(kolonaZaglavlja(vt_, "_Red_Br"));
    return rs;
}

// One shape serves all five kinds, so columns of a single kind, such as Zit_Na_Upotrebu or
// Zrv_Napomena, are present everywhere and stay empty or false elsewhere. dodajRed supplies its
// values by position: a field added or moved here must be added or moved there too.
RecordSet RegistarTrebovanja::NoviSkup() const {
    const auto z = [&](const char* o) { return kolonaZaglavlja(vt_, o); };
    return RecordSet::napravi({{z("_ID"), AdoTip::adInteger, 4},
                               {s("Zlg_ID"), AdoTip::adInteger, 4},
                               {s("Mag_ID"), AdoTip::adInteger, 4},
                               {s("Znl_ID"), AdoTip::adInteger, 4},
                               {s("Oj_Id"), AdoTip::adInteger, 4},
                               {s("Fl_Id"), AdoTip::adInteger, 4},
                               {z("_Red_Br"), AdoTip::adInteger, 4},
                               {z("_Br_Dok"), AdoTip::adVarWChar, 20},
                               {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Mag_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Oj_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Fl_Naziv"), AdoTip::adVarWChar, 70},
                               {s("Znl_Br_Dok"), AdoTip::adVarWChar, 300},
                               {z("_Datum"), AdoTip::adDate, 8},
                               {z("_Vrednost"), AdoTip::adDouble, 8},
                               {s("Prodajna_Vrednost"), AdoTip::adDouble, 8},
                               {z("_Proknjizeno_Rob"), AdoTip::adBoolean, 1},
                               {z("_Proknjizeno_Fin"), AdoTip::adBoolean, 1},
                               {z("_Storno"), AdoTip::adBoolean, 1},
                               {s("Zit_Na_Upotrebu"), AdoTip::adBoolean, 1},
                               {s("Zrv_Napomena"), AdoTip::adVarWChar, 300},
                               {s("Pl_Naziv"), AdoTip::adVarWChar, 150}});
}

void RegistarTrebovanja::DodajUSkup(const RecordSet& iz, RecordSet& u) const {
    dodajRed(iz, u, true);
}

// A class row into the register's shape; a loaded requisition shows its work order's number and
// title, a row read again the number alone.
void RegistarTrebovanja::dodajRed(const RecordSet& z, RecordSet& u, bool naslovNaloga) const {
    // A column the source lacks gives null instead of failing, which is what lets lists of
    // different kinds pass through the same row.
    const auto v = [&](const QString& p) { return z.indeksPolja(p) < 0 ? QVariant() : z.value(p); };
    const auto k = [&](const char* o) { return v(kolonaZaglavlja(vt_, o)); };
    // Flags are stored in the ADO manner, -1 for true and 0 for false.
    const auto logicko = [&](const QVariant& x) { return DajLogickoPolja(x) ? -1 : 0; };
    const auto tekst = [&](const char* p) { return DajTekstPolja(v(QLatin1String(p))); };
    const int znl = celoTreb(z, s("Znl_Id"));
    const Nalog n = znl > 0 ? nalozi_.value(znl) : Nalog();
    QString nalog = n.broj;
    // For a requisition with order "12/24" titled "Sto" the cell reads "12/24 Sto"; the other
    // kinds show "12/24".
    if (znl > 0 && naslovNaloga && v_.kod == KT::TREB) nalog += QLatin1Char(' ') + n.naslov;
    // Twenty-two values in exactly the order of NoviSkup. The person's name arrives in the column
    // Radnik and is kept as Fl_Naziv, and the customer comes from the work order, not from the
    // document.
    u.dodajRed({k("_Id"),
                id0Treb(v(s("Zlg_Id"))),
                id0Treb(v(s("Mag_Id"))),
                id0Treb(v(s("Znl_Id"))),
                id0Treb(v(s("Oj_Id"))),
                id0Treb(v(s("Fl_Id"))),
                k("_Red_Br"),
                DajTekstPolja(k("_Br_Dok")),
                tekst("Zlg_Naziv"),
                tekst("Mag_Naziv"),
                tekst("Oj_Naziv"),
                tekst("Radnik").trimmed(),
                nalog,
                k("_Datum"),
                DajBrojPolja(k("_Vrednost")),
                DajBrojPolja(v(s("Prodajna_Vrednost"))),
                logicko(k("_Proknjizeno_Rob")),
                logicko(k("_Proknjizeno_Fin")),
                logicko(k("_Storno")),
                logicko(v(s("Zit_Na_Upotrebu"))),
                tekst("Zrv_Napomena"),
                n.kupac});
}

// Reads one stored header again and returns it as a register row, or an empty set when the
// document is gone. It also leaves the full stored header in cls_->rsZJedno on its first row, and
// StampajDokument relies on that for the note.
RecordSet RegistarTrebovanja::ProcitajJedan(int id) {
    cls_->rsZJedno = RecordSet();
    try {
        cls_->Vidi(id);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vt_.izvor), s("Vidi"));
    }
    const RecordSet& z = cls_->rsZJedno;
    if (!z.IsOpen() || z.RecordCount() == 0) return RecordSet();
    cls_->rsZJedno.MoveFirst();
    const int znl = celoTreb(z, s("Znl_Id"));
    // The dialog may have given the document an order that was not in nalozi_ when the list was
    // read, so it is fetched on demand.
    if (znl > 0 && !nalozi_.contains(znl)) ucitajNaloge(znl);
    RecordSet red = NoviSkup();
    dodajRed(z, red, false);
    red.zavrsiUcitavanje();
    return red;
}

bool RegistarTrebovanja::Proknjizi(int id) { return cls_->Proknjizi(id); }
bool RegistarTrebovanja::Rasknjizi(int id) { return cls_->Rasknjizi(id); }
int RegistarTrebovanja::LagerKartice() const { return vrednost(s("Zlg_ID")).toInt(); }

// Gives the work order's number for requisitions under one particular session setting, and an
// empty text in all other cases, including a requisition without an order.
QString RegistarTrebovanja::SufiksKonta(int id) {
    if (v_.kod != KT::TREB || sesija().strTipIR != QLatin1String("KAMBOR")) return QString();
    const int znl = brojKolone(id, s("Znl_Id"));
    if (znl <= 0) return QString();
    // The order is read when missing from nalozi_, so the suffix does not depend on what the list
    // has loaded.
    if (!nalozi_.contains(znl)) ucitajNaloge(znl);
    return nalozi_.value(znl).broj;
}

// This is the live set behind the lines grid, not a copy: moving its cursor or changing a value
// acts on the grid's data. The grid must already have its model, and the reference should not be
// kept across a reload of the lines.
RecordSet& RegistarTrebovanja::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// Reads the current document's lines into one shape for all kinds, and on the way decides whether
// the lines may be typed into. The row added at the end of the loop follows this field list by
// position.
RecordSet RegistarTrebovanja::Stavke() {
    const auto p = [&](const char* o) { return kolonaStavke(vt_, o); };
    RecordSet rs = RecordSet::napravi({{p("_ID"), AdoTip::adInteger, 4},
                                       {s("Rob_ID"), AdoTip::adInteger, 4},
                                       {p("_Red_Br"), AdoTip::adInteger, 4},
                                       {s("Srv_Id"), AdoTip::adInteger, 4},
                                       {s("Rob_Sifra"), AdoTip::adVarWChar, 20},
                                       {s("Rob_Stara_Sifra"), AdoTip::adVarWChar, 30},
                                       {s("Rob_Naziv"), AdoTip::adVarWChar, 300},
                                       {s("Jm_Oznaka"), AdoTip::adVarWChar, 15},
                                       {p("_Kolicina"), AdoTip::adDouble, 8},
                                       {p("_Cena"), AdoTip::adDouble, 8},
                                       {p("_Vrednost"), AdoTip::adDouble, 8},
                                       {p("_Skart"), AdoTip::adDouble, 8},
                                       {p("_Prod_Cena"), AdoTip::adDouble, 8},
                                       {s("Prodajna_Vrednost"), AdoTip::adDouble, 8},
                                       {s("Sb_Broj"), AdoTip::adVarWChar, 100},
                                       {s("Tr_Id"), AdoTip::adInteger, 4}});
    const int id = tekuciId();
    // Typing is open when a document is current and not posted to stock. The loan keeps it open
    // even when posted; its StavkaIzmenjena then refuses the change with a message.
    unosStavki(id > 0 && (v_.stavkeUvekOtvorene ||
                          !DajLogickoPolja(vrednost(kolonaZaglavlja(vt_, "_Proknjizeno_Rob")))));
    // Cleared so that a failed reading shows no lines, not those of the previous document.
    cls_->rsSlista = RecordSet();
    try {
        cls_->IzlistajStavke(id);
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(QLatin1String(vt_.izvor), s("IzlistajStavke"));
    }
    const bool staraSifra = v_.kod == KT::INTR && sesija().blnIRStaraSifra;
    if (cls_->rsSlista.IsOpen())
        for (RecordSet l = cls_->rsSlista.Clone(); !l.Eof(); l.MoveNext()) {
            // Columns that only some kinds store, such as scrap or sale price, come out as null
            // and then as 0 or an empty text.
            const auto v = [&](const QString& x) {
                return l.indeksPolja(x) < 0 ? QVariant() : l.value(x);
            };
            const auto b = [&](const QString& x) { return DajBrojPolja(v(x)); };
            const auto t = [&](const char* x) { return DajTekstPolja(v(QLatin1String(x))); };
            // An article type chosen leaves out the internal requisition's other articles.
            const int tr = int(b(s("Tr_Id")));
            // With type 3 chosen, articles of type 3 and those without a type remain, and an
            // article of type 4 is left out of the display.
            if (v_.kod == KT::INTR && sel.trId > 0 && tr > 0 && tr != sel.trId) continue;
            QString naziv = t("Rob_NAZIV");
            // An article "Vijak" with the old code "A7" is shown as "Vijak (A7)"; only the
            // displayed name changes.
            if (staraSifra && !t("Rob_Stara_Sifra").isEmpty())
                naziv += s(" (") + t("Rob_Stara_Sifra") + QLatin1Char(')');
            rs.dodajRed({v(p("_Id")), v(s("Rob_Id")), v(p("_Red_Br")), id0Treb(v(s("Srv_Id"))),
                         t("Rob_Sifra"), t("Rob_Stara_Sifra"), naziv, t("Jm_Oznaka"),
                         b(p("_Kolicina")), b(p("_Cena")), b(p("_Vrednost")), b(p("_Skart")),
                         b(p("_Prod_Cena")), b(s("Prodajna_Vrednost")), t("Sb_Broj"),
                         id0Treb(v(s("Tr_Id")))});
        }
    rs.zavrsiUcitavanje();
    return rs;
}

void RegistarTrebovanja::StavkePrikazane() {
    if (blnSakritiCene) modOpsti::SakrijKoloneVrednosti(nullptr, gridStavki());
}

// ---- Header commands

int RegistarTrebovanja::dijalog(int editMod, int id) {
    // The id goes in as a property under the kind's own variable name, so one routine serves the
    // five dialogs. The result is read while the dialog still exists, and after a cancelled
    // addition it is the 0 that was passed in.
    DetaljTrebovanja d(v_.kod, this);
    d.EditMod = editMod;
    d.setProperty(dijalogTrebovanja(v_.kod).idDokumenta, id);
    Modalno::PrikaziModalno(&d);
    return d.id();
}

void RegistarTrebovanja::Dodaj() {
    DodajNov(dijalog(2, 0));
    // A new document is normally followed by its lines, so their pane is opened when it is hidden;
    // for the loan it is left as it was.
    if (v_.kod != KT::REV && !StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void RegistarTrebovanja::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The returned id is ignored, since a change keeps the document; the row is read again even
    // after giving up.
    dijalog(1, id);
    OsveziZaglavlje();
}

// Refuses a document posted to stock, then one with lines where serial numbers matter, and only
// then asks for confirmation. The row leaves the grid only after cls_ has confirmed the deletion.
void RegistarTrebovanja::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = QLatin1String(v_.naslov);
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(naslov, s("Dokument je proknji`en"));
    // Where serial numbers are kept the items go first, with their movements.
    const bool serijski = sesija().blnSerijskiBrojevi ||
                          sesija().strTipIR == QLatin1String("NORVO TIM") ||
                          sesija().strVrstaDelatnosti == QLatin1String("FARM");
    // The flag is set for the requisition and the handover, the two kinds that carry serial
    // numbers; for the others the lines are not examined here.
    if (v_.brisanjeBezStavki && serijski) {
        cls_->rsSlista = RecordSet();
        try {
            cls_->IzlistajStavke(id);
        } catch (const std::exception&) {
            modOpsti::ZanemariGresku(QLatin1String(vt_.izvor), s("IzlistajStavke"));
        }
        if (cls_->rsSlista.IsOpen() && cls_->rsSlista.RecordCount() > 0)
            return modOpsti::PrikaziGresku(naslov, s("Dokument ima stavke. Obri{ite prvo stavke."));
    }
    if (modOpsti::PrikaziPoruku(3, 3, naslov, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!cls_->Brisi(id)) return modOpsti::PrikaziGresku(naslov, s("Neuspe{no brisanje"));
    UkloniRed();
    // Another header has become current by now, so the lines pane must be filled for it.
    ucitajStavke();
}

void RegistarTrebovanja::Vidi() {
    if (tekuciId() > 0) dijalog(0, tekuciId());
}

// The totals of the shown rows; the same document stays current.
void RegistarTrebovanja::Sume() {
    // The id is remembered before the base computes the totals, and the document is then looked up
    // by key in the rows as shown. The counter follows the displayed order, so a match in the
    // third row calls PostaviRed(2).
    if (!v_.sume || brojRedova() == 0) return;
    const int id = tekuciId();
    RegistarDokumenta::Sume();
    const RecordSet rs = modRs::PrikazaniRedovi(grid());
    int i = 0;
    if (rs.IsOpen())
        for (RecordSet z = rs.Clone(); !z.Eof(); z.MoveNext(), ++i)
            if (z.value(dokument().kljuc).toInt() == id) return PostaviRed(i);
}

// ---- Items

StavkaTrebovanja RegistarTrebovanja::tekucaStavka() {
    // Collects the item from the row at the cursor of the live lines set, not from the grid's
    // selection. The caller must have the cursor on the right row; DugmeStavke sets it from the
    // grid just before.
    const auto p = [&](const char* o) { return kolonaStavke(vt_, o); };
    RecordSet& l = rsStavke();
    const auto b = [&](const QString& x) { return DajBrojPolja(l.value(x)); };
    StavkaTrebovanja st;
    st.id = int(b(p("_ID")));
    st.zId = tekuciId();
    st.robId = int(b(s("Rob_ID")));
    // The ordinal cell accepts any number, so it is brought to a whole one: 2.6 becomes 3.
    st.redBr = int(ZaokruziNaParno(b(p("_Red_Br")), 0));
    st.kolicina = b(p("_Kolicina"));
    st.cena = b(p("_Cena"));
    st.skart = b(p("_Skart"));
    st.prodCena = b(p("_Prod_Cena"));
    st.srvId = int(b(s("Srv_Id")));
    return st;
}

// The handover's change names no bill of materials and no ordered quantity.
bool RegistarTrebovanja::izmeniStavku(const StavkaTrebovanja& st) {
    StavkaTrebovanja x = st;
    // The changes are made on a copy, so the caller's item keeps its values.
    if (v_.kod == KT::PRED) x.zsId = 0, x.kolicinaPoruceno = 0;
    return cls_->IzmeniStavku(x);
}

// Answers whether the typed quantity may be saved. With 5 in stock and 8 typed, the message
// reports 5 for both checking rules, but the requisition gets false and the change is dropped,
// while the internal requisition and the loan get true and it is saved.
bool RegistarTrebovanja::ProveriStanje(int robId, double kolicina, const QString& jm) {
    if (v_.stanje == PS::Nema) return true;
    const int zlg = vrednost(s("Zlg_ID")).toInt();
    // A loan without a lager issues nothing from stock.
    if (zlg <= 0) return true;
    // The stock is taken for the header's lager and warehouse together; an unset warehouse is
    // passed as 0.
    const double stanje = clsSLG().DajStanje(zlg, vrednost(s("Mag_ID")).toInt(), robId);
    if (StanjePokriva(v_.stanje, stanje, kolicina)) return true;
    modOpsti::PrikaziPoruku(4, 4, QLatin1String(v_.naslov),
                            s("Na lageru imate ") + QString::number(stanje, 'g', 15) + s(" ") + jm);
    return v_.stanje == PS::Upozorava;
}

// Adds one item to an unposted document: the kind's chooser gives the article, the next ordinal is
// found, the item is stored, and the cursor goes to what must be typed next. Giving up in a
// chooser ends the work before anything is written.
void RegistarTrebovanja::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = QLatin1String(v_.naslov);
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(naslov, QLatin1String(v_.dodavanjeProknjizenog));
    const int zlg = vrednost(s("Zlg_ID")).toInt(), mag = vrednost(s("Mag_ID")).toInt();
    StavkaTrebovanja st{.zId = id};
    // The loan chooses from stock only when its header names a lager; without one it goes to the
    // general article list in the last branch, which gives no price.
    if (v_.izbor == IS::SaLagera || (v_.izbor == IS::LagerIliRoba && zlg > 0)) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlg;
        u.lngMagId = mag;
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        st.robId = r.Rob_Id;
        st.cena = r.Pros_cen;
        if (vt_.prodCena) st.prodCena = r.Prod_Cen;
    } else if (v_.izbor == IS::Revers) {
        // The discharge picks an open item of a loan for the same lager, unit and person, and
        // takes over its quantity and both prices. srvId keeps the link to that loan item.
        const std::unique_ptr<QObject> f =
            PrikaziIzbor("F_Revers_Izbor", {{"lngZlgId", zlg},
                                            {"lngOjId", vrednost(s("Oj_Id")).toInt()},
                                            {"lngFlId", vrednost(s("Fl_Id")).toInt()}});
        if (!f) return;
        st.robId = f->property("Rob_Id").toInt();
        st.srvId = f->property("Srv_Id").toInt();
        st.kolicina = f->property("Kolicina").toDouble();
        st.cena = f->property("Cena").toDouble();
        st.prodCena = f->property("Prod_Cena").toDouble();
    } else {
        F_Roba_Izbor::Ulaz u;
        // The handover's chooser leaves out articles of type INV; a loan without a lager offers
        // them too.
        if (v_.izbor == IS::Roba) u.uslov.tipOznakaIzuzeta = s("INV");
        st.robId = F_Roba_Izbor::Izaberi(u).Rob_Id;
    }
    if (st.robId <= 0) return;
    // After the last ordinal of the document; gaps of deleted items stay.
    st.redBr = DajSledeciBroj(QLatin1String(vt_.stavke), kolonaStavke(vt_, "_Red_Br"),
                              {Uslov{kolonaZaglavlja(vt_, "_Id"), id}}, true);
    // The returned id is needed at once: the serial number dialog attaches its entries to it, and
    // the lines are reloaded with it as the current row. Zero or less means the item was not
    // stored.
    const int novi = cls_->DodajStavku(st);
    if (novi <= 0) return;
    const QString delatnost = sesija().strVrstaDelatnosti;
    if (v_.serijski && (sesija().blnSerijskiBrojevi || delatnost == QLatin1String("FARM") ||
                        delatnost == QLatin1String("PROIZVODNJA")))
        PrikaziIzbor(
            "F_Serijski_Brojevi_Izbor",
            {{"strDok", QLatin1String(vt_.kod)}, {"lngIdent", novi}, {"lngRobId", st.robId}});
    // The discharge arrives with quantity and price already filled in, so the header's value can
    // change at once and its row is read again here.
    if (v_.osveziPosleDodavanja) {
        const RecordSet red = ProcitajJedan(id);
        if (red.IsOpen()) OsveziRed(red);
    }
    ucitajStavke(novi);
    if (!v_.kursorUKolicinu) return;
    QTableView* g = gridStavki();
    g->setFocus();
    // The column is found by the field's place in the record set, which is the model's column
    // number even when some columns are hidden.
    const QModelIndex i = g->model()->index(g->currentIndex().row(),
                                            rsStavke().indeksPolja(kolonaStavke(vt_, "_Kolicina")));
    if (!i.isValid()) return;
    g->setCurrentIndex(i);
    // Opening the editor is left out when the lines are closed to typing, although the cursor
    // still moves to the cell.
    if (v_.otvoriKolicinu && unosStavkiOtvoren()) g->edit(i);
}

void RegistarTrebovanja::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    const QString naslov = QLatin1String(v_.naslov);
    // The posted test comes before the question, so the user is not asked to confirm something
    // that would then be refused.
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslovBrisanja),
                                       QLatin1String(v_.brisanjeProknjizenog));
    if (modOpsti::PrikaziPoruku(3, 3, naslov, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    // The id is read from the grid's current row after the confirmation and is found by the
    // column's permanent name, so the displayed order of the columns does not matter.
    const int stavka =
        StavkeRegistra::vrednost(gridStavki(), trajnoIme(kolonaStavke(vt_, "_ID"))).toInt();
    if (!cls_->BrisiStavku(stavka)) return modOpsti::PrikaziGresku(naslov, s("Neuspe{no brisanje"));
    // The header is read again because its value depends on the lines left.
    OsveziZaglavlje();
}

// The typed change: the kind's posted test and stock check, then the stored item back in its
// row (a refused change disappears); a change past the ordinal refreshes the header's value.
void RegistarTrebovanja::StavkaIzmenjena(int kolona) {
    RecordSet& l = rsStavke();
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    // The typed value is already in the record set at this point; nothing has been stored yet, so
    // each refusal below only has to reload.
    const StavkaTrebovanja st = tekucaStavka();
    const QString naslov = QLatin1String(v_.naslov);
    // The handover and the loan test the posting first and stop there, without a stock message.
    if (v_.proknjizenPreIzmene && !nijeProknjizen()) {
        modOpsti::PrikaziGresku(naslov, QLatin1String(v_.proknjizenPreIzmene));
        return ucitajStavke(st.id);
    }
    bool snimi = ProveriStanje(st.robId, st.kolicina, DajTekstPolja(l.value(s("Jm_Oznaka"))));
    // The requisition tests the posting only after the stock check has passed, so with too little
    // stock the user sees that message and not this one.
    if (snimi && v_.proknjizenPosleStanja && !nijeProknjizen()) {
        modOpsti::PrikaziGresku(naslov, QLatin1String(v_.proknjizenPosleStanja));
        snimi = false;
    }
    if (snimi) izmeniStavku(st);
    // Column 0 is the ordinal in each kind's list. It changes the order of the lines but not the
    // header's value, so reloading them with the same item current is enough.
    if (kolona == 0) return ucitajStavke(st.id);
    OsveziZaglavlje();
}

// The cell buttons: the serial numbers (requisitions, handovers, posted or not) and the article
// changed through the kind's chooser.
void RegistarTrebovanja::DugmeStavke(int kolona) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m) return;
    // The pressed column is turned into a field name through the declared columns; a number
    // outside the list gives an empty name.
    const QString polje = opis().koloneStavki.value(kolona).polje;
    const auto vr = [this](const QString& p) {
        return StavkeRegistra::vrednost(gridStavki(), trajnoIme(p));
    };
    const QString sb = DajTekstPolja(vr(s("Sb_Broj")));
    // This branch stands before the posted test on purpose: serial numbers stay reachable on a
    // posted document, while the article below does not.
    if (v_.serijski && polje.compare(s("Sb_Broj"), Qt::CaseInsensitive) == 0) {
        if (m->rowCount() == 0) return;
        const int stavka = vr(kolonaStavke(vt_, "_ID")).toInt();
        PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                     {{"strDok", QLatin1String(vt_.kod)},
                      {"lngIdent", stavka},
                      {"lngRobId", vr(s("Rob_ID")).toInt()},
                      {"dblKolicina", DajBrojPolja(vr(kolonaStavke(vt_, "_Kolicina")))}});
        return ucitajStavke(stavka);
    }
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslov), s("Dokument je proknji`en"));
    if (m->rowCount() == 0) return;
    // Where serial numbers are kept, only the article's own cell leads further, and only while the
    // item has no serial number; otherwise the numbers would stay with an article they do not
    // belong to.
    if (v_.serijski && (polje.compare(s("Rob_Naziv"), Qt::CaseInsensitive) != 0 || !sb.isEmpty()))
        return;
    RecordSet& l = rsStavke();
    // Brings the record set's cursor to the row the user sees as current. Without it tekucaStavka
    // could read, and promeniRobu then change, a different item.
    if (const QModelIndex i = gridStavki()->currentIndex(); i.isValid())
        l.setBookmark(m->bookmark(i.row()));
    promeniRobu(tekucaStavka());
}

// Replaces the article of an existing item and stores it at once. The quantity, ordinal and id are
// kept from st, which is passed by value and altered here.
void RegistarTrebovanja::promeniRobu(StavkaTrebovanja st) {
    const int zlg = vrednost(s("Zlg_ID")).toInt();
    // False for the handover and for a loan without a lager, true in the remaining cases. The
    // discharge also chooses from stock here, although its items are added from loans.
    const bool saLagera = v_.izbor != IS::Roba && !(v_.izbor == IS::LagerIliRoba && zlg <= 0);
    if (saLagera) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlg;
        u.lngMagId = vrednost(s("Mag_ID")).toInt();
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        // Choosing the same article again changes nothing, so the item's price is not overwritten
        // by the one now in stock.
        if (r.Rob_Id <= 0 || r.Rob_Id == st.robId) return;
        st.robId = r.Rob_Id;
        st.cena = r.Pros_cen;
        if (vt_.prodCena) st.prodCena = r.Prod_Cen;
    } else {
        const int rob = F_Roba_Izbor::Izaberi().Rob_Id;
        // A loan without a lager takes any article chosen, its prices kept.
        if (rob <= 0 || (v_.izbor == IS::Roba && rob == st.robId)) return;
        st.robId = rob;
        // The handover's price belonged to the old article and the chooser gives no new one, so it
        // goes back to 0.
        if (v_.izbor == IS::Roba) st.cena = 0;
    }
    izmeniStavku(st);
    // The reload shows the stored item, so a change that was not accepted leaves the old article
    // in view.
    OsveziZaglavlje();
}

void RegistarTrebovanja::GreskaStavke() {
    modOpsti::PrikaziGresku(QLatin1String(v_.naslov), s("Greska"));
}

void RegistarTrebovanja::SerijskiBrojevi() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    // The same dialogs as the cell button, opened from the menu, so a kind without serial numbers
    // and an empty document are turned away here as well. The posting is not tested.
    if (!v_.serijski || tekuciId() <= 0 || !m || m->rowCount() == 0) return;
    const auto vr = [this](const QString& p) {
        return StavkeRegistra::vrednost(gridStavki(), trajnoIme(p));
    };
    const int stavka = vr(kolonaStavke(vt_, "_ID")).toInt();
    const int rob = vr(s("Rob_ID")).toInt();
    const QString roba = DajTekstPolja(vr(s("Rob_Naziv")));
    // The requisition opens the chooser and passes the item's quantity with it; the handover, the
    // only other kind that gets this far, opens the plain serial number form, which receives no
    // quantity.
    if (v_.kod == KT::TREB)
        PrikaziIzbor("F_Serijski_Brojevi_Izbor",
                     {{"strDok", QLatin1String(vt_.kod)},
                      {"lngIdent", stavka},
                      {"lngRobId", rob},
                      {"strRoba", roba},
                      {"dblKolicina", DajBrojPolja(vr(kolonaStavke(vt_, "_Kolicina")))}});
    else
        PrikaziIzbor("F_Serijski_Brojevi", {{"strDok", QLatin1String(vt_.kod)},
                                            {"lngIdent", stavka},
                                            {"lngRobId", rob},
                                            {"strRoba", roba}});
}

// The requisition's items from a product's bill of materials for the quantity typed.
void RegistarTrebovanja::PravljenjeStavki() {
    // Works only on an unposted requisition. The user picks a product and a quantity, and the
    // document class writes the lines; giving up at either step leaves the document untouched.
    const int id = tekuciId();
    if (v_.kod != KT::TREB || id <= 0) return;
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslov),
                                       QLatin1String(v_.dodavanjeProknjizenog));
    const int rob = F_Roba_Izbor::Izaberi().Rob_Id;
    if (rob <= 0) return;
    // The number dialog works on a shared object, so its result must be read right after it has
    // been shown. A quantity of 0 is treated like giving up.
    izbori::Broj& b = izbori::broj();
    izbori::Prikazi(b);
    if (!b.Izbor || b.dblBroj == 0) return;
    clsTrebovanje().NapraviStavkeTrebovanja(id, rob, b.dblBroj);
    // The lines were written through a separate clsTrebovanje, so the window learns of them only
    // by reading again.
    OsveziZaglavlje();
}

// A requisition of the unposted handover's materials: every product needs a bill, the lager is
// the default one or chosen; the handover's items then carry their material cost, and the
// requisition register opens.
void RegistarTrebovanja::NapraviTrebovanje() {
    const int id = tekuciId();
    if (v_.kod != KT::PRED || id <= 0 || zastavica(id, dokument().proknjizenoRob)) return;
    clsPredajnica pred;
    // The bills are checked before a lager is asked for. The cursor then goes to the first line
    // whatever the outcome, and only after that does a failed check end the work.
    const bool ispravno = pred.ProizvodiImajuSastavnice(id);
    if (QTableView* g = gridStavki(); g && g->model() && g->model()->rowCount() > 0)
        g->setCurrentIndex(g->model()->index(0, 0));
    if (!ispravno) return;
    int zlgId = modLager::DajPodrazumevaniZlgId({}, false).toInt();
    // The chooser opens only when no default lager is set; giving up there leaves zlgId at 0 and
    // nothing is made.
    if (zlgId == 0) {
        F_Zlg_Izbor izbor;
        Modalno::PrikaziModalno(&izbor);
        if (izbor.Zlg_Id > 0) zlgId = izbor.Zlg_Id;
    }
    if (zlgId <= 0) return;
    // A result below 1 means no requisition was made, and the requisition register is then not
    // opened.
    if (pred.NapraviTrebovanjeULageru(id, zlgId) < 1) return;
    // The handover's items have received new prices through pred, so the header and its lines are
    // read again before the other register opens.
    OsveziZaglavlje();
    modMetod::OtvoriFormu(s("F_Trebovanje_Lista"), false);
}

}  // namespace zorel
