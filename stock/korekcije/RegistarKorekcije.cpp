/*
 * Runs the register window of one correction kind: a grid of headers, a grid of the current
 * document's lines, and the commands that edit, print and export them. The kind's entry in
 * kRegistriKorekcija supplies texts and switches, and DokumentKorekcije (cls_) does the reading
 * and writing. The class leaves its answers in its own record sets, from which prepisiKorekciju
 * copies rows into typed working sets that the grids show. Lines are read for the current header,
 * so the header list is loaded first and the lines after it. Commands that change a line then
 * reload the header, the lines or both, so that the grids show stored values.
 */
#include "stock/korekcije/RegistarKorekcije.h"

#include "core/Modalno.h"
#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Tekst.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/korekcije/F_Korekcija_Det.h"
#include "stock/korekcije/KnjigaKorekcija.h"
#include "stock/pozicije/clsSLG.h"
#include "stock/trebovanja/F_Trebovanje_Sel.h"
#include "stock/trebovanja/Trebovanja.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/DokumentKolone.h"
#include "ui/forma/StavkeRegistra.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/modStampa.h"

#include <QAction>
#include <QMenu>
#include <QTableView>
#include <array>
#include <memory>

namespace zorel {
namespace {

using namespace modStandardneFunkcije;
using KK = KodKorekcije;

// The kinds in the order of KodKorekcije.
const std::array<RegistarVrsteKorekcije, 3> kRegistriKorekcija{{
    {.kod = KK::MANJ,
     .ime = "F_Manjak_Lista",
     .naslov = "Manjak",
     .naslovPotvrde = "Manjak",
     .svojstvo = "lngZmaId",
     .meni = "mnuManjak",
     .natpisMenija = "Manjak..",
     .postavka = true,
     .celaGodina = false,
     .selekcijaNaOtvaranju = false,
     .proveraStanja = true,
     .naslovListe = "Lista manjkova",
     .sumeListe = "Zma_Nabavna_Vrednost,Porez_18,Porez_8,Zma_Prodajna_Vrednost",
     .naslovExcela = "Lista internih Manjak",
     .jedan = "Manjak br. ",
     .dodavanjeProknjizenog = "Manjak je proknji`eno!",
     .brisanjeProknjizenog = "Manjak je proknji`en",
     .vecProknjizen = "Manjak je ve} proknji`ena",
     .nijeProknjizen = "Manjak nije proknji`en",
     .knjiga = "Manjkovi"},
    {.kod = KK::VIS,
     .ime = "F_Visak_Lista",
     .naslov = "Visak",
     .naslovPotvrde = "Vi{ak",
     .svojstvo = "lngZviId",
     .meni = "mnuVisak",
     .natpisMenija = "Visak..",
     .postavka = false,
     .celaGodina = true,
     .selekcijaNaOtvaranju = false,
     .proveraStanja = false,
     .naslovListe = "Lista vi{kova",
     .sumeListe = "Zvi_Nabavna_Vrednost,Zvi_Prodajna_Vrednost",
     .naslovExcela = "Lista vi\xc5\xa1kova",
     .jedan = "Vi{ak br. ",
     .dodavanjeProknjizenog = "Vi{ak je proknji`eno!",
     .brisanjeProknjizenog = "Vi{ak je proknji`en",
     .vecProknjizen = "Vi{ak je ve} proknji`ena",
     .nijeProknjizen = "Vi{ak nije proknji`ena",
     .knjiga = nullptr},
    {.kod = KK::RASH,
     .ime = "F_Rashod_Lista",
     .naslov = "Rashod",
     .naslovPotvrde = "Rashod",
     .svojstvo = "lngZrhId",
     .meni = "mnuRashos",
     .natpisMenija = "Rashod..",
     .postavka = true,
     .celaGodina = true,
     .selekcijaNaOtvaranju = true,
     .proveraStanja = true,
     .naslovListe = "Lista rashoda",
     .sumeListe = "Zrh_Vrednost",
     .naslovExcela = "Lista internih Rashod",
     .jedan = "Rashod br. ",
     .dodavanjeProknjizenog = "Rashod je proknji`eno!",
     .brisanjeProknjizenog = "Rashod je proknji`en",
     .vecProknjizen = "Rashod je ve} proknji`ena",
     .nijeProknjizen = "Rashod nije proknji`en",
     .knjiga = "RASHODI"},
}};

// Handed to the amount columns; a column without a format gets an empty QString in razresiKolone.
const char* const kIznosKorekcije = "##,##0.00";

// A grid column of a kind: {Z} and {S} stand for the header's and the lines' prefix.
struct KolonaKorekcije {
    // May hold {Z} or {S}; only razresiKolone turns it into a real column name.
    const char* polje;
    const char* naslov;
    int sirina;
    const char* format = nullptr;
};

// The amount columns are what differs. "MANJ" has the purchase value, two tax columns and the
// selling value; "VIS" has the two values without tax; "RASH" has its two flags, Zrh_Vrednost as
// purchase value, one tax column and the selling value. In all 11, 9 and 12 columns.
std::vector<KolonaKorekcije> koloneZaglavljaKorekcije(KK k) {
    std::vector<KolonaKorekcije> c{{"{Z}_Red_Br", "Red br", 700},
                                   {"{Z}_BR_DOK", "Broj- oznaka", 1200},
                                   {"{Z}_Datum", "Datum", 1100, "dd.mm.yyyy"},
                                   {"Zlg_NAZIV", "Lager", 2000}};
    if (k == KK::RASH) {
        // Names without a placeholder are enough in this branch, as it runs for one kind only.
        c.push_back({"Zrh_Sa_Reversa", "Sa reversa", 700});
        c.push_back({"Zrh_Sa_Upotrebe", "Sa upotrebe", 700});
        c.push_back({"Zrh_Vrednost", "Nabavna vrednost", 1300, kIznosKorekcije});
        c.push_back({"Porez", "Porez", 1200, kIznosKorekcije});
        c.push_back({"Prodajna_Vrednost", "Prodajna vrednost", 1300, kIznosKorekcije});
    } else {
        c.push_back({"{Z}_Nabavna_Vrednost", "Nabavna vrednost", 1300, kIznosKorekcije});
        if (k == KK::MANJ) {
            c.push_back({"Porez_18", "Porez po op{toj stopi", 1200, kIznosKorekcije});
            c.push_back({"Porez_8", "Porez po posebnoj stopi", 1200, kIznosKorekcije});
        }
        c.push_back({"{Z}_Prodajna_Vrednost", "Prodajna vrednost", 1300, kIznosKorekcije});
    }
    c.push_back({"{Z}_PROKNJIZENO_Rob", "Knj. rob.", 700});
    c.push_back({"{Z}_PROKNJIZENO_Fin", "Knj. fin.", 700});
    c.push_back({"{Z}_Storno", "Stor no", 600});
    return c;
}

std::vector<KolonaKorekcije> koloneStavkiKorekcije(KK k) {
    // The ordinal has to stay first: StavkaIzmenjena takes column 0 for it and then skips the
    // refresh of the header.
    std::vector<KolonaKorekcije> c{{"{S}_Red_Br", "Rbr", 500}};
    if (k != KK::RASH) c.push_back({"Rob_Sifra", "[ifra", 800});
    c.push_back({"Rob_Naziv", "Roba", 3000});
    c.push_back({"{S}_Kolicina", "Koli~ina", 1000, kIznosKorekcije});
    c.push_back({"Jm_Oznaka", "Jm", 500});
    c.push_back({"{S}_Cena", "Nab. cena", 1100, kIznosKorekcije});
    // The line's purchase value is named Srh_Vrednost for write-offs, but Sma_Nabavna_Vrednost or
    // Svi_Nabavna_Vrednost for the others. skupStavki makes the same choice, and the two must
    // agree or the column would find no value.
    c.push_back({k == KK::RASH ? "{S}_Vrednost" : "{S}_Nabavna_Vrednost", "Vrednost", 1300,
                 kIznosKorekcije});
    c.push_back({"{S}_Prod_Cena", "Prod.cena", 1100, kIznosKorekcije});
    c.push_back({"{S}_Prodajna_Vrednost", "Prod.vrednost", 1300, kIznosKorekcije});
    c.push_back({"Sb_Broj", "Ser.", 1200});
    return c;
}

// Puts the kind's prefixes into the column names: with "RASH", "{S}_Cena" becomes "Srh_Cena" and
// "{Z}_Datum" becomes "Zrh_Datum". A name without a placeholder, such as "Jm_Oznaka", passes
// unchanged.
std::vector<forma::KolonaRegistra> razresiKolone(const VrstaKorekcije& v,
                                                 const std::vector<KolonaKorekcije>& kolone) {
    std::vector<forma::KolonaRegistra> r;
    for (const KolonaKorekcije& c : kolone) {
        QString polje = QLatin1String(c.polje);
        polje.replace(s("{Z}"), QLatin1String(v.z));
        polje.replace(s("{S}"), QLatin1String(v.s));
        r.push_back({polje, QLatin1String(c.naslov), c.sirina,
                     c.format ? QString::fromLatin1(c.format) : QString()});
    }
    return r;
}

// The register's working sets: a column, its type and width (ids of 0 and Null kept empty).
struct KolonaSkupa {
    QString ime;
    // One of the AdoTip values; prepisiKorekciju chooses the conversion of the value by it.
    int tip;
    int velicina;
};

// The columns of the header working set. Values are looked up in the class's rows by these names,
// so a name changed here without its source would leave the column without its data.
std::vector<KolonaSkupa> skupZaglavlja(const VrstaKorekcije& v) {
    const auto z = [&](const char* o) { return kolonaKorekcije(v, o); };
    std::vector<KolonaSkupa> c{
        {z("_ID"), AdoTip::adInteger, 4},         {s("Zlg_ID"), AdoTip::adInteger, 4},
        {s("Mag_ID"), AdoTip::adInteger, 4},      {z("_Red_Br"), AdoTip::adInteger, 4},
        {z("_Br_Dok"), AdoTip::adVarWChar, 20},   {s("Zlg_Naziv"), AdoTip::adVarWChar, 70},
        {s("Mag_Naziv"), AdoTip::adVarWChar, 70}, {z("_Datum"), AdoTip::adDate, 8}};
    if (v.stavkeRashoda) {
        for (const char* p : {"Zrh_Vrednost", "Porez", "Prodajna_Vrednost"})
            c.push_back({QLatin1String(p), AdoTip::adDouble, 8});
        for (const char* p : {"Zrh_Sa_Reversa", "Zrh_Sa_Upotrebe"})
            c.push_back({QLatin1String(p), AdoTip::adBoolean, 1});
    } else {
        c.push_back({z("_Nabavna_Vrednost"), AdoTip::adDouble, 8});
        // "RASH" has kir set too, but it took the branch above, so the two rated tax columns reach
        // the "MANJ" set only.
        if (v.kir)
            for (const char* p : {"Porez_18", "Porez_8"})
                c.push_back({QLatin1String(p), AdoTip::adDouble, 8});
        c.push_back({z("_Prodajna_Vrednost"), AdoTip::adDouble, 8});
    }
    for (const char* p : {"_Proknjizeno_Rob", "_Proknjizeno_Fin", "_Storno"})
        c.push_back({z(p), AdoTip::adBoolean, 1});
    // Not shown in the grid: the invoice book needs to know how the location keeps its prices, and
    // ZaKIR reads both flags from the listed rows.
    if (v.kir)
        for (const char* p : {"Zlg_Prod_Cen", "Zlg_Maloprodaja"})
            c.push_back({QLatin1String(p), AdoTip::adBoolean, 1});
    return c;
}

// The line counterpart of skupZaglavlja. Sit_Id and Srv_Id exist for "RASH" only, which is why
// tekucaStavka checks that a column exists before it reads one.
std::vector<KolonaSkupa> skupStavki(const VrstaKorekcije& v) {
    const auto p = [&](const char* o) { return kolonaStavkeKorekcije(v, o); };
    std::vector<KolonaSkupa> c{{p("_ID"), AdoTip::adInteger, 4},
                               {s("Rob_ID"), AdoTip::adInteger, 4}};
    if (v.stavkeRashoda) {
        c.push_back({s("Sit_Id"), AdoTip::adInteger, 4});
        c.push_back({s("Srv_Id"), AdoTip::adInteger, 4});
    }
    c.push_back({p("_Red_Br"), AdoTip::adInteger, 4});
    c.push_back({s("Rob_Sifra"), AdoTip::adVarWChar, 20});
    c.push_back({s("Rob_Naziv"), AdoTip::adVarWChar, 250});
    c.push_back({s("Jm_Oznaka"), AdoTip::adVarWChar, 15});
    c.push_back({p("_Kolicina"), AdoTip::adDouble, 8});
    c.push_back({p("_Cena"), AdoTip::adDouble, 8});
    c.push_back({v.stavkeRashoda ? p("_Vrednost") : p("_Nabavna_Vrednost"), AdoTip::adDouble, 8});
    c.push_back({p("_Prod_Cena"), AdoTip::adDouble, 8});
    c.push_back({p("_Prodajna_Vrednost"), AdoTip::adDouble, 8});
    c.push_back({s("Sb_Broj"), AdoTip::adVarWChar, 50});
    return c;
}

RecordSet napraviSkup(const std::vector<KolonaSkupa>& kolone) {
    QVector<PoljeDefinicija> p;
    for (const KolonaSkupa& k : kolone) p.push_back({k.ime, k.tip, k.velicina});
    return RecordSet::napravi(p);
}

// One class row into a working set by the columns' names.
void prepisiKorekciju(const std::vector<KolonaSkupa>& kolone, const RecordSet& iz, RecordSet& u) {
    // The row is put together by position, so `u` must have been made by napraviSkup from this
    // same column list; otherwise values would land in the wrong columns.
    QVariantList red;
    for (const KolonaSkupa& k : kolone) {
        // A column that the class's row does not have counts as Null, and the conversion below
        // decides what that becomes.
        const QVariant x = iz.indeksPolja(k.ime) < 0 ? QVariant() : iz.value(k.ime);
        switch (k.tip) {
            case AdoTip::adBoolean:
                // True is stored as -1, the value that Visual Basic and ADO use for it, and not as
                // 1.
                red << (DajLogickoPolja(x) ? -1 : 0);
                break;
            case AdoTip::adDouble:
                red << DajBrojPolja(x);
                break;
            case AdoTip::adVarWChar:
                red << DajTekstPolja(x);
                break;
            case AdoTip::adInteger:
                // A link id of 0 means no link and is stored as Null, so a Mag_ID of 0 ends up
                // empty. The ordinal is the exception: a Zma_Red_Br of 0 is a real value and stays
                // 0.
                red << (x.isNull() || (x.toInt() == 0 &&
                                       !k.ime.endsWith(s("_Red_Br"), Qt::CaseInsensitive))
                            ? QVariant()
                            : x);
                break;
            default:
                red << x;
        }
    }
    u.dodajRed(red);
}

QStringList dugmadKorekcije() {
    return {s("Dodaj"),     s("Izmeni"),  s("Brisi"), s("Vidi"),   s("Sort"),
            s("Selekcija"), s("Filter"),  s("Trazi"), s("Stavke"), s("Prvi"),
            s("Prethodni"), s("Sledeci"), s("Zadnji")};
}

// Describes the window to the base register. The header and line columns come from
// deklaracijaKorekcije, so the grids and the document declaration cannot drift apart. The postavka
// switch allows the choice of columns here and also adds the settings menu in napraviMenije.
Registar::Opis opisRegistraKorekcije(const RegistarVrsteKorekcije& r) {
    const VrstaKorekcije& v = vrstaKorekcije(r.kod);
    const dokument::Opis d = deklaracijaKorekcije(r.kod);
    const auto p = [&](const char* o) { return kolonaStavkeKorekcije(v, o); };
    // naslovExcela is read as UTF-8 and the other texts as Latin-1, because the surplus title
    // holds a two-byte letter that Latin-1 would turn into two characters.
    return {.ime = QLatin1String(r.ime),
            .naslov = QLatin1String(r.naslov),
            .kolone = forma::koloneDokumenta(d.polja),
            .filteri = {kolonaKorekcije(v, "_Br_Dok"), s("ZLG_NAZIV")},
            .sume = QLatin1String(r.sumeListe),
            .naslovExcela = QString::fromUtf8(r.naslovExcela),
            .dugmad = dugmadKorekcije(),
            .stavke = true,
            .koloneStavki = forma::koloneDokumenta(d.poljaStavki),
            .izborKolona = r.postavka,
            .celijeStavki = {{p("_Red_Br"), true},
                             {s("Rob_Naziv"), false, true},
                             {p("_Kolicina"), true},
                             {p("_Cena"), true},
                             {p("_Prod_Cena"), true},
                             {s("Sb_Broj"), false, true}}};
}

// Starts from the description that follows from the kind's tables and prefixes, then sets what the
// prefixes cannot give: the location columns, which carry no kind prefix, the labels, the messages
// and the numbering of copies.
RegistarDokumenta::Dokument opisDokumentaKorekcije(const RegistarVrsteKorekcije& r) {
    const VrstaKorekcije& v = vrstaKorekcije(r.kod);
    RegistarDokumenta::Dokument d =
        RegistarDokumenta::poPrefiksima(v.kod, v.zaglavlje, v.z, v.stavke, v.s);
    d.zlgIzvor = s("Zlg_Id");
    d.magIzvor = s("Mag_Id");
    d.oznakaLagera = s("Lager:");
    d.oznakaMagacina = s("Magacin:");
    d.naslov = QLatin1String(r.naslovPotvrde);
    d.naslovListe = QLatin1String(r.naslovListe);
    d.sumeListe = QLatin1String(r.sumeListe);
    d.meniSvih = "Proknjizi SVE u robno";
    d.poruke.vecProknjizen = QLatin1String(r.vecProknjizen);
    d.poruke.nijeProknjizen = QLatin1String(r.nijeProknjizen);
    // A copy repeats no number.
    d.kopijaCisti = {{kolonaKorekcije(v, "_Red_Br_Ponovljen"), 0},
                     {kolonaKorekcije(v, "_Br_Dok_Ponovljen"), 0}};
    // Captures the code alone and makes a DokumentKorekcije for each call, so the function depends
    // on no register window. Both returns name the same optional type because the lambda's return
    // type is deduced from them.
    d.brojeviKopije = [kod = r.kod](int id, bool storno) {
        RegistarDokumenta::Dokument::BrojeviKopije b;
        QString broj;
        // An empty optional tells the caller that the class gave no numbers for the copy.
        if (!DokumentKorekcije(kod).BrojeviKopije(id, storno, b.redBr, broj))
            return std::optional<RegistarDokumenta::Dokument::BrojeviKopije>();
        b.brDok = broj;
        return std::optional(b);
    };
    return d;
}

}  // namespace

const RegistarVrsteKorekcije& registarVrsteKorekcije(KodKorekcije k) {
    return kRegistriKorekcija[size_t(k)];
}

// Joins the stored fields of the class with the grid columns of this register. Calculated columns,
// such as Zma_Nabavna_Vrednost or Porez, occur only in the column list, since poljaKorekcije
// declares no field for them.
dokument::Opis deklaracijaKorekcije(KodKorekcije k) {
    const VrstaKorekcije& v = vrstaKorekcije(k);
    return {.kod = QLatin1String(v.kod),
            .dijalog = QLatin1String(dijalogKorekcije(k).ime),
            .registar = QLatin1String(registarVrsteKorekcije(k).ime),
            .zaglavlje = tabelaKorekcije(k),
            .polja = forma::saKolonama(dokument::opisi(poljaKorekcije(k)),
                                       razresiKolone(v, koloneZaglavljaKorekcije(k))),
            .stavke = tabelaStavkiKorekcije(k),
            .poljaStavki = forma::saKolonama(dokument::opisi(poljaStavkeKorekcije(k)),
                                             razresiKolone(v, koloneStavkiKorekcije(k)))};
}

// The base class is constructed before v_ and vk_, so its arguments look the kind up again from
// `kod` instead of reading those members.
RegistarKorekcije::RegistarKorekcije(KodKorekcije kod, QWidget* parent)
    : RegistarDokumenta(opisRegistraKorekcije(registarVrsteKorekcije(kod)),
                        opisDokumentaKorekcije(registarVrsteKorekcije(kod)), parent),
      v_(registarVrsteKorekcije(kod)),
      vk_(vrstaKorekcije(kod)),
      cls_(kod) {
    napraviDugmadStavki({.selekcija = [this] { Selektuj(); },
                         .dodajStavku = [this] { DodajStavku(); },
                         .brisiStavku = [this] { BrisiStavku(); },
                         .prikaziStavke = [this] { PrikaziStavke(); }});
    // Belongs in the body: it reads v_, which is set only after the base class has been
    // constructed.
    napraviMenije();
    // Shortages of every year.
    if (!v_.celaGodina) selekcija.od = selekcija.doDana = QDate();
}

RegistarKorekcije::~RegistarKorekcije() { lngId = 0; }

QString RegistarKorekcije::kolona(const char* ostatak) const {
    return kolonaKorekcije(vk_, ostatak);
}
QString RegistarKorekcije::kolonaStavke(const char* ostatak) const {
    return kolonaStavkeKorekcije(vk_, ostatak);
}

// Builds the menu bar from the kind's switches. The handlers capture `this` and look up the
// current document when they run, so the menus need no rebuilding when another row is chosen.
void RegistarKorekcije::napraviMenije() {
    QMenu* st = meniNaTraci("Printer2", "Stampa", PravoKomande::Stampa);
    stavkaMenija(st, "Lista", "1. Lista ", [this] { Stampaj(); });
    stavkaMenija(st, "Jedna", "2. Pojedinacno", [this] { StampajJedan(); });
    // Null for "VIS", which has no invoice book; StampajKIR makes the same test for itself.
    if (v_.knjiga) {
        st->addSeparator();
        stavkaMenija(st, "tlbKIR", "3. Stampa u formi KIR", [this] { StampajKIR(); });
    }

    QMenu* m = meniDokumenta({v_.meni, v_.natpisMenija, "Dodaj", [this] { DodajStavku(); },
                              [this] { BrisiStavku(); }, [this] { Kopiraj(); }});
    krajMenijaDokumenta(m, {.excelLista = "mnuExcelLista",
                            .natpisExcelListe = "Lista",
                            .excelJedan = "mnuExcelJedno",
                            .natpisExcelJednog = "Jedno",
                            .stampaLista = "mnuLista",
                            .stampaJedan = "mnuPojedinacno",
                            .izveziListu = [this] { IzveziListu(); },
                            .izveziJedan = [this] { IzveziJedan(); },
                            .stampajJedan = [this] { StampajJedan(); }});

    napraviMeniKnjizenja();
    // The item is created by napraviMeniKnjizenja, so the text can be changed only after that
    // call. Where no such item is found, nothing happens.
    if (QAction* a = findChild<QAction*>(s("mnuKnjizenjeFin")))
        a->setText(s("Knjizenje u finansijsko"));
    QMenu* izv = meniNaTraci("mnuIzvestaji", "Izvestaji..", PravoKomande::Vidi);
    stavkaMenija(izv, "mnuKarRob", "Kartica robe", [this] { KarticaRobe(); });
    // Off for "VIS" only, whose register also has izborKolona off.
    if (v_.postavka) {
        QMenu* k = meniNaTraci("mnuPostavka", "Postavka", PravoKomande::Slobodno);
        stavkaMenija(k, "mnuKoloneZaglavlja", "Kolone zaglavlja", "KoloneZaglavlja");
        stavkaMenija(k, "mnuKoloneStavki", "Kolone stavki", "KoloneStavki");
    }
    izlazNaTraci();
}

void RegistarKorekcije::Show() {
    primeniRezim();
    // The walks over every listed document are not the kinds' commands.
    for (const char* ime : {"mnuProknjiziSveURobno", "mnuProknjiziSveUFin", "mnuRasknjiziSveIzFin"})
        if (QAction* a = findChild<QAction*>(QLatin1String(ime))) a->setVisible(false);
    // The opening selection is offered at the first Show only, so showing the window again neither
    // asks nor loses the selection made before.
    if (!otvoren_) {
        // Set before the dialog opens, so a cancelled selection also counts as the first opening.
        otvoren_ = true;
        // A cancelled opening selection closes the window unshown.
        if (v_.selekcijaNaOtvaranju && lngId < 1 && !izaberi()) {
            // Leaves before the base class's Show, so no list is loaded for a selection that was
            // not made.
            close();
            return;
        }
    }
    RegistarDokumenta::Show();
    setWindowTitle(QLatin1String(v_.naslov));
    // Comes last, because Stavke asks for the current document and that exists only once the
    // header list is shown.
    ucitajStavke();
}

// Shows the selection dialog filled with the current selection and takes the answer over. It loads
// nothing itself, so that Show can use it before the first load; Selektuj adds the reload.
bool RegistarKorekcije::izaberi() {
    SelekcijaTrebovanja d("F_Interno_Trebovanje_Sel", this);
    // An unset date goes to the dialog as an unset QDateTime, and a set one as midnight of that
    // day: 05.03.2026 becomes 05.03.2026 00:00.
    const auto dan = [](const QDate& x) {
        return x.isValid() ? QDateTime(x, QTime(0, 0)) : QDateTime();
    };
    d.dtOd = dan(selekcija.od);
    d.dtDo = dan(selekcija.doDana);
    d.lngZlgId = selekcija.zlgIdIzvor;
    d.lngMagId = selekcija.magIdIzvor;
    d.lngOjId = ojId;
    d.lngFlId = flId;
    Modalno::PrikaziModalno(&d);
    // Everything is written back after this test, so cancelling keeps the former period, locations
    // and units.
    if (!d.blnSelektovati) return false;
    selekcija.od = d.dtOd.isValid() ? d.dtOd.date() : QDate();
    selekcija.doDana = d.dtDo.isValid() ? d.dtDo.date() : QDate();
    selekcija.zlgIdIzvor = d.lngZlgId;
    selekcija.magIdIzvor = d.lngMagId;
    ojId = d.lngOjId;
    flId = d.lngFlId;
    // Back to the value that Show takes as no particular document, as the new selection now
    // decides what is listed.
    lngId = 0;
    return true;
}

// Headers first, then the lines of whichever header is current after the reload. False means that
// the dialog was cancelled and both grids were left alone.
bool RegistarKorekcije::Selektuj() {
    if (!izaberi()) return false;
    Ucitaj();
    ucitajStavke();
    return true;
}

// ---- Lists

RecordSet RegistarKorekcije::Izlistaj(const Uslovi&) {
    // The class answers through rsZlista. It is replaced by a fresh set first, so a call that
    // opens nothing cannot pass off the previous list as its result; the other reads here do the
    // same with their sets.
    cls_.rsZlista = RecordSet();
    cls_.Izlistaj();
    return cls_.rsZlista;
}

RecordSet RegistarKorekcije::NoviSkup() const { return napraviSkup(skupZaglavlja(vk_)); }

// Uses the same column list as NoviSkup, which the copying by position relies on.
void RegistarKorekcije::DodajUSkup(const RecordSet& iz, RecordSet& u) const {
    prepisiKorekciju(skupZaglavlja(vk_), iz, u);
}

// Reads one document anew from the class and returns it as a working set of one row. It also
// leaves cls_.rsZJedno on that row, and StampajJedan relies on this for columns that the working
// set lacks.
RecordSet RegistarKorekcije::ProcitajJedan(int id) {
    cls_.rsZJedno = RecordSet();
    cls_.Vidi(id);
    // Not found gives a RecordSet that was not opened; the print and the export stop when they see
    // that.
    if (!cls_.rsZJedno.IsOpen() || cls_.rsZJedno.RecordCount() == 0) return RecordSet();
    cls_.rsZJedno.MoveFirst();
    RecordSet red = NoviSkup();
    DodajUSkup(cls_.rsZJedno, red);
    red.zavrsiUcitavanje();
    return red;
}

bool RegistarKorekcije::Proknjizi(int id) { return cls_.Proknjizi(id); }
bool RegistarKorekcije::Rasknjizi(int id) { return cls_.Rasknjizi(id); }
// 0 when the document has no location, since the working set holds Null there and Null converts to
// 0. KarticaRobe tests for it.
int RegistarKorekcije::LagerKartice() const { return vrednost(s("Zlg_ID")).toInt(); }

// Returns the grid's own set by reference, so moving its cursor or changing a value affects what
// the grid works with. The grid must already have its model.
RecordSet& RegistarKorekcije::rsStavke() { return modRs::ModelGrida(gridStavki())->recordSet(); }

// The items of the current document; typed into only while it is not posted.
RecordSet RegistarKorekcije::Stavke() {
    // The set is created with its columns even when there is no document or no line, so the grid
    // keeps its layout when empty.
    const std::vector<KolonaSkupa> kolone = skupStavki(vk_);
    RecordSet rs = napraviSkup(kolone);
    const int id = tekuciId();
    // Typing is switched on or off at each load, because the current document may have changed or
    // been posted since the last one.
    unosStavki(id > 0 && !DajLogickoPolja(vrednost(kolona("_Proknjizeno_Rob"))));
    cls_.rsSlista = RecordSet();
    cls_.IzlistajStavke(id);
    // Walks a clone, which has a cursor of its own, so the position in cls_.rsSlista is not
    // disturbed.
    if (cls_.rsSlista.IsOpen())
        for (RecordSet l = cls_.rsSlista.Clone(); !l.Eof(); l.MoveNext())
            prepisiKorekciju(kolone, l, rs);
    rs.zavrsiUcitavanje();
    return rs;
}

// ---- Header commands

int RegistarKorekcije::dijalog(int editMod, int id) {
    // The mode is 2 for a new document, 1 for a change and 0 for viewing, as the three callers
    // pass it. The id travels in the property that the kind's dialog names, and the dialog's own
    // id is read back after it closes, which is how Dodaj learns the new document.
    DetaljKorekcije d(v_.kod, this);
    d.EditMod = editMod;
    d.setProperty(dijalogKorekcije(v_.kod).idDokumenta, id);
    Modalno::PrikaziModalno(&d);
    return d.id();
}

void RegistarKorekcije::Dodaj() {
    DodajNov(dijalog(2, 0));
    // A new document has no lines yet, so the line grid is opened for entering them unless it is
    // already shown.
    if (!StavkeRegistra::prikazane(this)) PrikaziStavke();
}

void RegistarKorekcije::Izmeni() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A posted document is barred from the dialog only when the session demands full locking;
    // otherwise it opens, posted or not.
    if (sesija().blnPotpunoZakljucavanje && zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslov), s("Dokument je proknji`en"));
    dijalog(1, id);
    OsveziZaglavlje();
}

void RegistarKorekcije::Vidi() {
    if (tekuciId() > 0) dijalog(0, tekuciId());
}

// Refuses in order: no document, a posted one, then one that still has lines where serial numbers
// are kept. The question comes after these tests, so the user is not asked to confirm what would
// be refused anyway.
void RegistarKorekcije::Brisi() {
    const int id = tekuciId();
    if (id <= 0) return;
    const QString naslov = QLatin1String(v_.naslov), potvrda = QLatin1String(v_.naslovPotvrde);
    if (zastavica(id, dokument().proknjizenoRob))
        return modOpsti::PrikaziGresku(naslov, s("Dokument je proknji`en"));
    // Where serial numbers are kept the items go first, with their movements.
    const bool serijski = sesija().blnSerijskiBrojevi ||
                          sesija().strTipIR == QLatin1String("NORVO TIM") ||
                          sesija().strVrstaDelatnosti == QLatin1String("FARM");
    // The lines are read from the class and not counted in the grid, which may be showing
    // something other than the stored state.
    if (serijski) {
        cls_.rsSlista = RecordSet();
        cls_.IzlistajStavke(id);
        if (cls_.rsSlista.IsOpen() && cls_.rsSlista.RecordCount() > 0)
            return modOpsti::PrikaziGresku(naslov, s("Dokument ima stavke. Obri{ite prvo stavke."));
    }
    if (modOpsti::PrikaziPoruku(3, 3, potvrda, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    if (!cls_.Brisi(id)) return modOpsti::PrikaziGresku(potvrda, s("Neuspe{no brisanje"));
    // The row leaves the grid only after the class has deleted the document. The lines are then
    // reloaded for the row that has become current.
    UkloniRed();
    ucitajStavke();
}

// ---- Items

StavkaKorekcije RegistarKorekcije::tekucaStavka() {
    RecordSet& l = rsStavke();
    // A missing column counts as 0, so the same code serves the kinds whose lines have no Sit_Id
    // or Srv_Id.
    const auto b = [&](const QString& x) {
        return l.indeksPolja(x) < 0 ? 0.0 : DajBrojPolja(l.value(x));
    };
    StavkaKorekcije st;
    st.id = int(b(kolonaStavke("_ID")));
    st.zId = tekuciId();
    st.robId = int(b(s("Rob_ID")));
    st.sitId = int(b(s("Sit_Id")));
    st.srvId = int(b(s("Srv_Id")));
    // Rounded before the cast, because int() alone would cut a typed 2.7 down to 2 instead of
    // giving 3.
    st.redBr = int(ZaokruziNaParno(b(kolonaStavke("_Red_Br")), 0));
    st.kolicina = b(kolonaStavke("_Kolicina"));
    st.cena = b(kolonaStavke("_Cena"));
    st.prodCena = b(kolonaStavke("_Prod_Cena"));
    return st;
}

bool RegistarKorekcije::ProveriStanje(int robId, double kolicina, const QString& jm) {
    // Surpluses come into stock, so for "VIS" no stock can be short and any quantity passes.
    if (!v_.proveraStanja) return true;
    const int zlg = vrednost(s("Zlg_ID")).toInt();
    // A write-off from loan or use issues nothing from stock.
    if (zlg <= 0) return true;
    // The balance is asked for the location, the store and the article of the current document. A
    // quantity equal to it passes: with 5 in stock, 5 is accepted, while 5.5 brings the message
    // and false.
    const double stanje = clsSLG().DajStanje(zlg, vrednost(s("Mag_ID")).toInt(), robId);
    if (stanje >= kolicina) return true;
    modOpsti::PrikaziPoruku(4, 4, QLatin1String(v_.naslovPotvrde),
                            s("Na lageru imate ") + QString::number(stanje, 'g', 15) + s(" ") + jm);
    return false;
}

// The line after the document's last ordinal; the serial numbers chosen for a line from stock.
int RegistarKorekcije::dodajStavku(StavkaKorekcije st) {
    // Counts only within the lines of this document, through the condition on the header's id, so
    // each document has its own run of ordinals.
    st.redBr = DajSledeciBroj(QLatin1String(vk_.stavke), kolonaStavke("_Red_Br"),
                              {Uslov{kolona("_Id"), st.zId}}, true);
    const int novi = cls_.DodajStavku(st);
    // Stops on a failed insert, and also for lines from loan or use: these take nothing from the
    // location's stock, so no serial numbers are chosen for them.
    if (novi <= 0 || st.srvId > 0 || st.sitId > 0) return novi;
    if (sesija().blnSerijskiBrojevi || sesija().strVrstaDelatnosti == QLatin1String("FARM")) {
        // A surplus passes two more options to the chooser than the kinds that take goods out of
        // stock.
        if (vk_.ulaz)
            PrikaziIzbor("F_Serijski_Brojevi_Izbor", {{"strDok", QLatin1String(vk_.kod)},
                                                      {"lngIdent", novi},
                                                      {"lngRobId", st.robId},
                                                      {"blnCistIzbor", false},
                                                      {"blnVidiNule", true}});
        else
            PrikaziIzbor(
                "F_Serijski_Brojevi_Izbor",
                {{"strDok", QLatin1String(vk_.kod)}, {"lngIdent", novi}, {"lngRobId", st.robId}});
    }
    return novi;
}

// The source of the new line depends on the header: the position chooser when there is a location,
// or for any kind but "RASH"; otherwise the loan or the use chooser, by the header's flags. The
// quantity is left at 0 for the user to type, and that change then goes through the stock check in
// StavkaIzmenjena.
void RegistarKorekcije::DodajStavku() {
    const int id = tekuciId();
    if (id <= 0) return;
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslov),
                                       QLatin1String(v_.dodavanjeProknjizenog));
    const int zlg = vrednost(s("Zlg_ID")).toInt();
    // Stays 0 when a chooser is cancelled or when a write-off has neither a location nor one of
    // the two flags; the method then ends without touching the grid.
    int novi = 0;
    if (zlg > 0 || !vk_.stavkeRashoda) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlg;
        u.lngMagId = vrednost(s("Mag_ID")).toInt();
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        if (r.Rob_Id > 0)
            novi = dodajStavku(
                {.zId = id, .robId = r.Rob_Id, .cena = r.Pros_cen, .prodCena = r.Prod_Cen});
    } else if (DajLogickoPolja(vrednost(s("Zrh_Sa_Reversa")))) {
        // The loan line's price; nothing is sold back.
        const std::unique_ptr<QObject> f =
            PrikaziIzbor("F_Revers_Izbor", {{"lngOjId", 0}, {"lngFlId", 0}});
        // The choice is read from the properties of the closed dialog, so `f` has to live until
        // the line is stored. A null pointer or an article id of 0 means that nothing was chosen.
        if (f && f->property("Rob_Id").toInt() > 0)
            novi = dodajStavku({.zId = id,
                                .robId = f->property("Rob_Id").toInt(),
                                .srvId = f->property("Srv_Id").toInt(),
                                .cena = f->property("Cena").toDouble()});
    } else if (DajLogickoPolja(vrednost(s("Zrh_Sa_Upotrebe")))) {
        const std::unique_ptr<QObject> f = PrikaziIzbor("F_Upotreba_Izbor", {});
        if (f && f->property("Rob_Id").toInt() > 0)
            novi = dodajStavku({.zId = id,
                                .robId = f->property("Rob_Id").toInt(),
                                .sitId = f->property("Sit_Id").toInt(),
                                .cena = f->property("Cena").toDouble()});
    }
    if (novi <= 0) return;
    // Reloads with the new line as the current one, so that the row used below is its row.
    ucitajStavke(novi);
    QTableView* g = gridStavki();
    g->setFocus();
    // Places the cursor on the quantity, the value still to be typed for a new line.
    const QModelIndex i =
        g->model()->index(g->currentIndex().row(), pozicijaStavke(kolonaStavke("_Kolicina")));
    if (i.isValid()) g->setCurrentIndex(i);
}

void RegistarKorekcije::BrisiStavku() {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (!m || m->rowCount() == 0 || tekuciId() <= 0) return;
    const QString potvrda = QLatin1String(v_.naslovPotvrde);
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(potvrda, QLatin1String(v_.brisanjeProknjizenog));
    if (modOpsti::PrikaziPoruku(3, 3, potvrda, s("Jeste li sigurni?")) != modOpsti::IzlazDa) return;
    // The id is taken from the grid's current row by column name, so hiding or moving columns does
    // not matter.
    const int stavka =
        StavkeRegistra::vrednost(gridStavki(), trajnoIme(kolonaStavke("_ID"))).toInt();
    if (!cls_.BrisiStavku(stavka)) return modOpsti::PrikaziGresku(potvrda, s("Neuspe{no brisanje"));
    // The header's amounts include the lines, so they have to be read again after one is gone.
    OsveziZaglavlje();
}

// The typed change: the stock check, then the stored item back in its row (a refused change
// disappears); a change past the ordinal refreshes the header's values.
void RegistarKorekcije::StavkaIzmenjena(int kol) {
    RecordSet& l = rsStavke();
    // Without a document or a current row there is no line to store, and reading values from the
    // set would have no row to stand on.
    if (tekuciId() <= 0 || !l.IsOpen() || l.Eof() || l.BOF()) return;
    const StavkaKorekcije st = tekucaStavka();
    if (ProveriStanje(st.robId, st.kolicina, DajTekstPolja(l.value(s("Jm_Oznaka")))))
        cls_.IzmeniStavku(st);
    // A new ordinal alters no amount, so reloading the lines is enough, with the changed line kept
    // current.
    if (kol == 0) return ucitajStavke(st.id);
    OsveziZaglavlje();
}

// The cell buttons: another article from the position chooser (not on a line with a serial
// number), else the line's serial numbers.
void RegistarKorekcije::DugmeStavke(int kol) {
    RecordSetModel* m = modRs::ModelGrida(gridStavki());
    if (tekuciId() <= 0 || !m) return;
    if (!nijeProknjizen())
        return modOpsti::PrikaziGresku(QLatin1String(v_.naslov), s("Dokument je proknji`en"));
    if (m->rowCount() == 0) return;
    RecordSet& l = rsStavke();
    // Moves the set to the row of the clicked cell before tekucaStavka reads from it; otherwise
    // the change could be stored for whichever line the cursor was on.
    if (const QModelIndex i = gridStavki()->currentIndex(); i.isValid())
        l.setBookmark(m->bookmark(i.row()));
    StavkaKorekcije st = tekucaStavka();
    const QString polje = opis().koloneStavki.value(kol).polje;
    // Compared without regard to case, because the same column is written Rob_NAZIV in the field
    // list and Rob_Naziv in the grid's.
    if (polje.compare(s("Rob_Naziv"), Qt::CaseInsensitive) == 0 &&
        DajTekstPolja(l.value(s("Sb_Broj"))).isEmpty()) {
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = vrednost(s("Zlg_ID")).toInt();
        u.lngMagId = vrednost(s("Mag_ID")).toInt();
        const F_Slg_Izbor::Rezultat r = F_Slg_Izbor::Izaberi(u);
        // Cancelling and choosing the same article again both leave the line as it is, with the
        // prices it already has.
        if (r.Rob_Id <= 0 || r.Rob_Id == st.robId) return;
        // Only the article and its two prices are replaced; the quantity and the ordinal of the
        // line stay.
        st.robId = r.Rob_Id;
        st.cena = r.Pros_cen;
        st.prodCena = r.Prod_Cen;
        cls_.IzmeniStavku(st);
        return OsveziZaglavlje();
    }
    PrikaziIzbor("F_Serijski_Brojevi_Izbor", {{"strDok", QLatin1String(vk_.kod)},
                                              {"lngIdent", st.id},
                                              {"lngRobId", st.robId},
                                              {"dblKolicina", st.kolicina}});
    ucitajStavke(st.id);
}

void RegistarKorekcije::GreskaStavke() {
    modOpsti::PrikaziGresku(QLatin1String(v_.naslov), s("Greska"));
}

// ---- Prints, exports, card

void RegistarKorekcije::IzveziListu() {
    if (brojRedova() == 0) return;
    // Exports the rows and columns as the grid shows them, so a filter, the sorting or a hidden
    // column has its effect on the sheet.
    modExcel::IzveziListu(modRs::PrikazaniRedovi(grid()), modRs::Kolone(grid()),
                          QString::fromUtf8(v_.naslovExcela), LinijeSelekcije());
    Prvi();
}

// The header lines leave out the ordinal, the posted flags and the storno mark.
void RegistarKorekcije::StampajJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    // A separate copy of the header, so the values blanked below disappear from the print and not
    // from the grid.
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    const QString brDok = DajTekstPolja(cls_.rsZJedno.value(kolona("_Br_Dok")));
    QString napomena;
    if (!vk_.ulaz) {
        // The note is not a column of the working set, so it comes from the class's row that
        // ProcitajJedan left behind. Surpluses print without one.
        napomena = DajTekstPolja(cls_.rsZJedno.value(kolona("_Napomena")));
        // Line breaks are taken out and nothing is put in their place: "a", a break and "b" give
        // "ab".
        napomena.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    }
    for (const char* p : {"_Red_Br", "_Proknjizeno_Rob", "_Proknjizeno_Fin", "_Storno"})
        z.setValue(kolona(p), QVariant());
    z.Update();
    RecordSet stavke = modRs::PrikazaniRedovi(gridStavki());
    // Write-offs print three lines for the members of a commission, while the other kinds pass "x"
    // in those places.
    const bool komisija = vk_.stavkeRashoda;
    const QString x = s("x");
    modStampa::NapuniLabeleFiltera(
        z, stavke, grid(), gridStavki(), QLatin1String(v_.jedan) + brDok, QString(), QString(),
        true, napomena, x, komisija ? s("1. ~lan komisije") : x, false, komisija ? s("2. ~lan") : x,
        2, true, komisija ? s("3. ~lan") : x);
    OsveziZaglavlje();
}

void RegistarKorekcije::IzveziJedan() {
    const int id = tekuciId();
    if (id <= 0) return;
    // The title carries the ordinal, whereas the print uses the document number. It is read from
    // the grid, before the same column is blanked in the copy.
    const QString naslov = QLatin1String(v_.jedan) + DajTekstPolja(vrednost(kolona("_Red_Br")));
    RecordSet z = ProcitajJedan(id);
    if (!z.IsOpen()) return;
    for (const char* p : {"_Red_Br", "_Proknjizeno_Rob", "_Proknjizeno_Fin", "_Storno"})
        z.setValue(kolona(p), QVariant());
    z.Update();
    modExcel::NapuniLabeleFiltera(z, grid(), gridStavki(), naslov);
    OsveziZaglavlje();
}

// The documents of the selection (a typed filter dropped) by the per-rate lines of its period.
void RegistarKorekcije::StampajKIR() {
    if (!v_.knjiga || brojRedova() == 0) return;
    const report::PrijavaIzvestaja* izgled = report::nadjiIzvestaj(s("rptKIR"));
    if (!izgled) return modMetod::MeniNijeDefinisan();
    const RecordSet lista = Lista();
    // An unset date stays unset, which is how the shortages' register starts out.
    const auto dan = [](const QDate& d) { return d.isValid() ? d.startOfDay() : QDateTime(); };
    cls_.rsKIR = RecordSet();
    cls_.IzlistajZaKIR(dan(selekcija.od), dan(selekcija.doDana));
    // Joins the two reads by document: `lista` decides which documents are printed, and the
    // per-rate lines supply their tax.
    const knjigaKorekcija::KIR kir = knjigaKorekcija::ZaKIR(v_.kod, lista, cls_.rsKIR);
    report::Izvestaj r = izgled->napravi();
    // An object that the report layout does not contain is passed over, so a layout without one of
    // these texts still prints.
    const auto tekst = [&](const char* ime, const QString& t) {
        if (report::Objekat* o = r.objekat(QLatin1String(ime))) o->tekst = t;
    };
    tekst("txtNaslov", s("Knjiga izdatih ra~una"));
    tekst("txtInostrani", QLatin1String(v_.knjiga));
    tekst("txtRazdoblje", knjigaKorekcija::Razdoblje(selekcija.od, selekcija.doDana));
    // Without a positive rate in the listed documents the heading keeps the text of the layout;
    // with a single rate only the first heading is replaced.
    if (kir.stope.prva > 0) tekst("txtStopa1", report::NaslovStope(kir.stope.prva));
    if (kir.stope.druga > 0) tekst("txtStopa2", report::NaslovStope(kir.stope.druga));
    Izv_Opsti::PrikaziIzvestaj(r.slozi(kir.redovi), modStampa::TrenutniStampac());
    Prvi();
}

// A write-off without a lager has no card.
void RegistarKorekcije::KarticaRobe() {
    if (LagerKartice() > 0) RegistarDokumenta::KarticaRobe();
}

}  // namespace zorel
