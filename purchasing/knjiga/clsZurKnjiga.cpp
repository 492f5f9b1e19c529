// The book's incoming invoice as the partner accounts load, change and delete it and the
// opening balance adds it, and the cost types they look up and add.
#include "purchasing/knjiga/clsZurKnjiga.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Poruke.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "ledger/nalozi/PrenosPocetnogStanja.h"
#include "purchasing/knjiga/UpitZurKnjiga.h"
#include "purchasing/ulazne/clsSur.h"
#include "purchasing/ulazne/clsZur.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

// Opens an editable set over one row of Zu_Rac, keyed by Zur_Id. Izmeni passes the invoice's id
// and tests Eof for a missing one; Dodaj passes 0, since it needs the columns for AddNew and no
// existing row.
RecordSet otvori(int zurId) {
    return Sql::otvoriZaIzmenu(modBaza::cnBaza(), s("SELECT * FROM Zu_Rac WHERE Zur_Id = :Id"),
                               {{s("Id"), zurId}}, s("Zu_Rac"), s("Zur_Id"));
}

using KnjigaUR = clsZurKnjiga;
using dokument::Prikaz;
using zapis::Vrsta;

// Shows two decimals with thousands separators. The exchange rate has its own four-decimal format
// in the table below, because two decimals would hide part of a rate.
constexpr const char* kIznosZurKnjige = "##,##0.00";

// An amount as the dialog reads it: what is no number reads 0 (the checks refuse it first).
double iznosZurKnjige(const QString& t) {
    const QString v = t.trimmed();
    return modStandardneFunkcije::JeBroj(v) ? modStandardneFunkcije::TekstUBroj(v) : 0;
}

// Each row ties a column of Zu_Rac to the member that holds it and the control that shows it.
// Vrsta::Id rows also name the column, the member for the display name and the form that picks it,
// so id and name have to stay paired: PostaviSvojstva fills both. A column added here is not saved
// by that alone; upisi and ucitajRed list their columns separately.
constexpr dokument::Polje<clsZurKnjiga> kPoljaZurKnjige[] = {
    {.kolona = "Zur_Red_Br",
     .vrsta = Vrsta::Broj,
     .clan = &KnjigaUR::lngRedBr,
     .kontrola = "txtRbr"},
    {.kolona = "Pj_Id_Dobavljaca",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngPjIdDobavljaca,
     .kontrola = "lblPjDobavljaca",
     .naziv = "Pj_Naziv",
     .izbor = "F_PL_Izbor_PJ",
     .nazivClan = &KnjigaUR::strPjDobavljaca},
    {.kolona = "Zur_Br_Dok",
     .vrsta = Vrsta::Tekst,
     .sirina = 50,
     .clan = &KnjigaUR::strBrDok,
     .kontrola = "txtBrDok",
     .prikaz = Prikaz::Unicode},
    {.kolona = "Zur_Delovodni_Broj",
     .vrsta = Vrsta::Tekst,
     .sirina = 50,
     .clan = &KnjigaUR::strDelovodniBroj,
     .kontrola = "txtDelovodniBroj",
     .prikaz = Prikaz::Unicode},
    {.kolona = "Zur_Datum",
     .vrsta = Vrsta::Datum,
     .clan = &KnjigaUR::datDatum,
     .kontrola = "dtpDatum"},
    {.kolona = "Zur_Datum_Prijema",
     .vrsta = Vrsta::Datum,
     .clan = &KnjigaUR::datDatumPrijema,
     .kontrola = "dtpDatumPrijema"},
    {.kolona = "Zur_Valuta",
     .vrsta = Vrsta::Datum,
     .clan = &KnjigaUR::datValuta,
     .kontrola = "dtpValuta"},
    {.kolona = "Zur_Datum_Knjizenja",
     .vrsta = Vrsta::Datum,
     .clan = &KnjigaUR::datDatumKnjizenja,
     .kontrola = "dtpDatumKnjizenja"},
    {.kolona = "Zur_Datum_PDV",
     .vrsta = Vrsta::Datum,
     .clan = &KnjigaUR::datDatumPDV,
     .kontrola = "dtpDatumPDV"},
    {.kolona = "Npl_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngNplId,
     .kontrola = "lblNacinPlacanja",
     .naziv = "Npl_NAZIV",
     .izbor = "F_Nacin_Placanja_Izbor",
     .nazivClan = &KnjigaUR::strNpl},
    {.kolona = "Ugo_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngUgoId,
     .kontrola = "lblUgovor",
     .naziv = "Ugo_Naziv",
     .izbor = "F_Ugovori_Izbor",
     .nazivClan = &KnjigaUR::strUgo},
    {.kolona = "Znl_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngZnlId,
     .kontrola = "lblRN",
     .naziv = "Znl_Br_Dok",
     .izbor = "F_Radni_Nalog_Izbor",
     .nazivClan = &KnjigaUR::strZnlBrDok},
    {.kolona = "Oj_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngOjId,
     .kontrola = "lblOj",
     .naziv = "Oj_Naziv",
     .izbor = "F_OJ_Izbor",
     .nazivClan = &KnjigaUR::strOjNaziv},
    {.kolona = "Zupr_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngZuprId,
     .kontrola = "lblUP",
     .naziv = "Zupr_Br_Dok",
     .izbor = "F_UP_Izbor",
     .nazivClan = &KnjigaUR::strBrojPredracuna},
    {.kolona = "Zur_PDV", .vrsta = Vrsta::Logicki, .clan = &KnjigaUR::blnPDV, .kontrola = "chkPDV"},
    {.kolona = "Zur_Obracunat_PDV",
     .vrsta = Vrsta::Logicki,
     .clan = &KnjigaUR::blnObracunatPDV,
     .kontrola = "chkObracunatPDV"},
    {.kolona = "Zur_Storno",
     .vrsta = Vrsta::Logicki,
     .clan = &KnjigaUR::blnStorno,
     .kontrola = "chkStorno"},
    {.kolona = "Zur_Napomena",
     .vrsta = Vrsta::Tekst,
     .sirina = 250,
     .clan = &KnjigaUR::strNapomena,
     .kontrola = "txtNapomena",
     .prikaz = Prikaz::Unicode},
    {.kolona = "Tur_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngTurId,
     .kontrola = "lblTur",
     .naziv = "Tur_NAZIV",
     .izbor = "F_Ur_Tip_Izbor",
     .nazivClan = &KnjigaUR::strTurNaziv},
    {.kolona = "Zur_Vrednost",
     .vrsta = Vrsta::Broj,
     .clan = &KnjigaUR::dblVrednost,
     .kontrola = "txtVrednost",
     .uBroj = iznosZurKnjige,
     .formatKontrole = kIznosZurKnjige},
    {.kolona = "Por_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngPorId,
     .kontrola = "lblPorez",
     .naziv = "Por_Opis",
     .izbor = "F_Porez_Izbor",
     .nazivClan = &KnjigaUR::strPorez},
    {.kolona = "Zur_Porez",
     .vrsta = Vrsta::Broj,
     .clan = &KnjigaUR::dblPorez,
     .kontrola = "txtPorez",
     .uBroj = iznosZurKnjige,
     .formatKontrole = kIznosZurKnjige},
    {.kolona = "Val_Id",
     .vrsta = Vrsta::Id,
     .clan = &KnjigaUR::lngValId,
     .kontrola = "lblValuta",
     .naziv = "Val_NAZIV",
     .izbor = "F_Valute_Izbor",
     .nazivClan = &KnjigaUR::strValuta},
    {.kolona = "Zur_Kurs",
     .vrsta = Vrsta::Broj,
     .clan = &KnjigaUR::dblKurs,
     .kontrola = "txtKurs",
     .uBroj = iznosZurKnjige,
     .formatKontrole = "##,##0.0000"},
    {.kolona = "Zur_Reeksport",
     .vrsta = Vrsta::Logicki,
     .clan = &KnjigaUR::blnReeksport,
     .kontrola = "chkReeksport"},
    {.kolona = "Zur_Ino_Osnovica",
     .vrsta = Vrsta::Broj,
     .clan = &KnjigaUR::dblInoOsnovica,
     .kontrola = "txtInoOsnovica",
     .uBroj = iznosZurKnjige,
     .formatKontrole = kIznosZurKnjige},
};

}  // namespace

// The array is private to this source, and the span is the way other sources reach it. The span
// only points at the array, which has static storage and so lives as long as the program. The
// extern declaration in the header gives this const object external linkage.
const std::span<const dokument::Polje<clsZurKnjiga>> kZurKnjiga(kPoljaZurKnjige);

// The checks every writer of the book makes: their message and true.
bool clsZurKnjiga::odbijenZaUnos() const {
    // Stays null while every check passes. The chain stops at the first failure, so one message is
    // shown even when several fields are empty.
    const char* tekst = nullptr;
    // Either kind of supplier is enough. Ids of 0 (a fresh object) and -1 (a Null that was loaded)
    // both count as none: lngPlId -1 with lngFlId 7 passes, -1 with 0 is refused.
    if (lngPlId <= 0 && lngFlId <= 0)
        tekst = "Dobavlja~ je obavezan za unos!";
    else if (!datDatum.isValid())
        tekst = "Datum je obavezan za unos!";
    else if (strBrDok.trimmed().isEmpty())
        tekst = "Broj ra~una je obavezan za unos!";
    if (tekst) Poruke::PrikaziPoruku(4, 4, s("Ulazni ra~un"), QLatin1String(tekst));
    return tekst != nullptr;
}

// The ordinal is fetched before any other member is set, so a failed query returns false with the
// object as it was. The number is only a proposal: nothing is reserved here, and Dodaj takes the
// final one at save. Members not named below, such as lngFlId, lngValId, dblKurs and blnPDV, keep
// what the object held before.
bool clsZurKnjiga::PostaviInicijalneVrednosti(bool inostrani) {
    try {
        // The series is Zur_Ino 0 or not 0; the year is today's, of the posting date.
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(
            s("Zu_Rac"), s("Zur_Red_Br"),
            {{.kolona = s("Kom_Id"), .vrednost = sesija().lngKomId},
             {.kolona = s("Zur_Ino"), .vrednost = 0, .razlicito = inostrani},
             {.kolona = s("Zur_Datum_Knjizenja"), .vrednost = Sat::danas().year(), .godina = true}},
            true);
    } catch (const std::exception&) {
        return false;
    }
    // Id 0 marks an entry that has no row yet; Dodaj puts the real id here after its commit.
    lngZurId = 0;
    lngPjIdKomitenta = lngPlId = -1;
    // The same method that upisi falls back to when a new entry has none.
    lngNplId = 1;
    lngZlgId = 0;
    strBrDok.clear();
    strDelovodniBroj.clear();
    strNapomena.clear();
    // All five dates get one value at the start of the day, so no time of day gets into the stored
    // dates or into comparisons on them.
    datDatum = datDatumPrijema = datValuta = datDatumKnjizenja = datDatumPDV =
        Sat::danas().startOfDay();
    dblVrednost = dblPorez = dblInoOsnovica = 0;
    blnStorno = blnReeksport = false;
    // Has to be kept with the proposed ordinal: Dodaj and Izmeni choose the numbering series from
    // this flag.
    blnInostrani = inostrani;
    return true;
}

namespace {

// The columns an entry writes, as the add and the change store them.
void upisi(RecordSet& rs, const clsZurKnjiga& z, bool novi) {
    // Both helpers turn a missing id or date into Null, so the -1 that ucitajRed uses for "none"
    // does not reach the table as a key.
    const auto id = purchasing::knjiga::idIliNull;
    const auto datum = purchasing::knjiga::datumIliNull;
    rs.setValue(s("Pl_Id"), id(z.lngPlId));
    rs.setValue(s("Pj_Id_Dobavljaca"), id(z.lngPjIdDobavljaca));
    // The own unit, Zlg_Id and Kom_Id are written for a new row only. A change leaves them alone,
    // so editing an invoice cannot move it to the firm that happens to be active in the session.
    if (novi) rs.setValue(s("Pj_Id_Komitenta"), id(z.lngPjIdKomitenta));
    rs.setValue(s("Fl_Id"), id(z.lngFlId));
    rs.setValue(s("Oj_Id"), id(z.lngOjId));
    rs.setValue(s("Znl_Id"), id(z.lngZnlId));
    rs.setValue(s("Zupr_Id"), id(z.lngZuprId));
    rs.setValue(s("Tur_Id"), id(z.lngTurId));
    rs.setValue(s("Por_Id"), id(z.lngPorId));
    if (novi) rs.setValue(s("Zlg_Id"), id(z.lngZlgId));
    rs.setValue(s("Val_Id"), id(z.lngValId));
    rs.setValue(s("Ugo_Id"), id(z.lngUgoId));
    // The two callers differ when no method is chosen: with lngNplId at -1 an add stores 1, while
    // a change stores Null.
    rs.setValue(s("Npl_Id"), novi && z.lngNplId <= 0 ? QVariant(1) : id(z.lngNplId));
    if (novi) rs.setValue(s("Kom_Id"), sesija().lngKomId);
    // For a change this is the final number. Dodaj overwrites it straight after this call with the
    // ordinal it was given.
    rs.setValue(s("Zur_Red_Br"), z.lngRedBr);
    rs.setValue(s("Zur_Br_Dok"), z.strBrDok);
    rs.setValue(s("Zur_Delovodni_Broj"), z.strDelovodniBroj);
    rs.setValue(s("Zur_Datum"), datum(z.datDatum));
    rs.setValue(s("Zur_Datum_Prijema"), datum(z.datDatumPrijema));
    rs.setValue(s("Zur_Valuta"), datum(z.datValuta));
    rs.setValue(s("Zur_Datum_Knjizenja"), datum(z.datDatumKnjizenja));
    rs.setValue(s("Zur_Datum_PDV"), datum(z.datDatumPDV));
    // Value and tax are rounded to two decimals on the way in. The rate and the foreign base are
    // stored as held, and the foreign base is rounded when it is read back in ucitajRed.
    rs.setValue(s("Zur_Vrednost"), ZaokruziNaParno(z.dblVrednost, 2));
    // True is stored as -1 and false as 0 in all the flag columns. OpsegRednogBroja names the
    // foreign series by that same -1, so changing the stored value here means changing it there
    // too.
    rs.setValue(s("Zur_PDV"), z.blnPDV ? -1 : 0);
    rs.setValue(s("Zur_Obracunat_PDV"), z.blnObracunatPDV ? -1 : 0);
    rs.setValue(s("Zur_Porez"), ZaokruziNaParno(z.dblPorez, 2));
    rs.setValue(s("Zur_Kurs"), z.dblKurs);
    rs.setValue(s("Zur_Napomena"), z.strNapomena.isEmpty() ? QVariant() : QVariant(z.strNapomena));
    rs.setValue(s("Zur_Storno"), z.blnStorno ? -1 : 0);
    rs.setValue(s("Zur_Ino"), z.blnInostrani ? -1 : 0);
    rs.setValue(s("Zur_Reeksport"), z.blnReeksport ? -1 : 0);
    rs.setValue(s("Zur_Ino_Osnovica"), z.dblInoOsnovica);
}

// Keeps Null apart from a real id. The checks test for <= 0, so the -1 given here and the 0 of a
// fresh object are both read as none.
int idIliNema(const QVariant& v) { return v.isNull() ? -1 : v.toInt(); }

}  // namespace

// Dodaj and Izmeni both build their scope here, so a number is judged by the same series and year
// whichever of them saves it. The id lets a changed entry be left out of the search, otherwise it
// would collide with its own number; Dodaj uses the default 0 because it has no row yet.
RedniBroj::Opseg clsZurKnjiga::OpsegRednogBroja(bool inostrani, int godina, int zurId) {
    return {.tabela = s("Zu_Rac"),
            .kolona = s("Zur_Red_Br"),
            .serija = {{s("Zur_Ino"), inostrani ? -1 : 0}},
            .kolonaDatuma = s("Zur_Datum_Knjizenja"),
            .godina = godina,
            .kljuc = s("Zur_Id"),
            .id = zurId};
}

// Returns the new id, 0 when a check refused the entry, or -1 on an error, so callers have to tell
// three outcomes apart. The number, the row and the activity record share one transaction.
int clsZurKnjiga::Dodaj() {
    if (odbijenZaUnos()) return 0;
    try {
        // Opened before the ordinal is taken, so that choosing the number and writing the row that
        // uses it belong to one unit of work.
        Transakcija t;
        // The year of the invoice date, as the incoming invoices and both dialogs check it.
        const int redBr = RedniBroj::Uzmi(OpsegRednogBroja(blnInostrani, datDatum.date().year()),
                                          lngRedBr, blnPonovljenRedniBroj);
        RecordSet rs = otvori(0);
        rs.AddNew();
        upisi(rs, *this, true);
        // Replaces the number upisi wrote from lngRedBr. If the dialog proposed 12 and it was
        // taken meanwhile, with 13 free, redBr is 13 and the row must carry 13.
        rs.setValue(s("Zur_Red_Br"), redBr);
        rs.Update();
        // The key exists only after Update, so it is read back from the record set at this point.
        const int id = rs.value(s("Zur_Id")).toInt();
        // Kind 1 stands for an add, and Izmeni logs kind 2. The lists find the user who entered an
        // invoice through these kind 1 rows, in korisnikZur.
        if (id > 0)
            clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zu_Rac"), 1, sesija().lngKorId, id,
                                                       QString());
        t.Potvrdi();
        // The object takes over the number and id only after the commit. If anything above throws,
        // it still holds its earlier values and can be saved again.
        lngRedBr = redBr;
        lngZurId = id;
        return id;
    } catch (const std::exception&) {
        return -1;
    }
}

namespace {

// Shared by the two loaders. The statement passed in must use :Id as its one parameter.
RecordSet redZur(const QString& sql, int zurId) {
    return Sql::upit(modBaza::cnBaza(), sql, {{s("Id"), zurId}});
}

QString tekstZur(const RecordSet& rs, const char* k) {
    return modStandardneFunkcije::DajTekstPolja(rs.value(QLatin1String(k))).trimmed();
}

}  // namespace

// The columns of Zu_Rac: ids -1 when Null, texts trimmed, dates invalid when Null.
void clsZurKnjiga::ucitajRed(const RecordSet& rs) {
    // Short readers for one column each: raw value, number, flag and trimmed text. The set must
    // stand on a row, so both loaders test Eof before they call this, and their queries select all
    // columns of Zu_Rac because each one is looked up by name.
    const auto v = [&](const char* k) { return rs.value(QLatin1String(k)); };
    const auto b = [&](const char* k) { return modStandardneFunkcije::DajBrojPolja(v(k)); };
    const auto l = [&](const char* k) { return modStandardneFunkcije::DajLogickoPolja(v(k)); };
    const auto t = [&](const char* k) { return tekstZur(rs, k); };
    lngZurId = v("Zur_Id").toInt();
    // From here the ids go through idIliNema, so an empty link becomes -1 and never 0.
    lngPlId = idIliNema(v("Pl_Id"));
    lngFlId = idIliNema(v("Fl_Id"));
    lngPjIdDobavljaca = idIliNema(v("Pj_Id_Dobavljaca"));
    lngPjIdKomitenta = idIliNema(v("Pj_Id_Komitenta"));
    lngZuprId = idIliNema(v("Zupr_Id"));
    lngTurId = idIliNema(v("Tur_Id"));
    lngPorId = idIliNema(v("Por_Id"));
    lngZlgId = idIliNema(v("Zlg_Id"));
    lngValId = idIliNema(v("Val_Id"));
    lngOjId = idIliNema(v("Oj_Id"));
    lngZnlId = idIliNema(v("Znl_Id"));
    lngUgoId = idIliNema(v("Ugo_Id"));
    lngNplId = idIliNema(v("Npl_Id"));
    lngRedBr = v("Zur_Red_Br").toInt();
    strBrDok = t("Zur_Br_Dok");
    strDelovodniBroj = t("Zur_Delovodni_Broj");
    strNapomena = t("Zur_Napomena");
    datDatum = v("Zur_Datum").toDateTime();
    datValuta = v("Zur_Valuta").toDateTime();
    datDatumKnjizenja = v("Zur_Datum_Knjizenja").toDateTime();
    datDatumPDV = v("Zur_Datum_PDV").toDateTime();
    datDatumPrijema = v("Zur_Datum_Prijema").toDateTime();
    dblVrednost = b("Zur_Vrednost");
    dblPorez = b("Zur_Porez");
    dblKurs = b("Zur_Kurs");
    // Rounded on loading because upisi stores it unrounded.
    dblInoOsnovica = ZaokruziNaParno(b("Zur_Ino_Osnovica"), 2);
    blnPDV = l("Zur_PDV");
    blnObracunatPDV = l("Zur_Obracunat_PDV");
    blnStorno = l("Zur_Storno");
    blnInostrani = l("Zur_Ino");
    blnReeksport = l("Zur_Reeksport");
    // The two posting flags are only read. upisi does not write them, so saving an entry cannot
    // change its posted state.
    blnProknjizenoRob = l("Zur_Proknjizeno");
    blnProknjizenoFin = l("Zur_Proknjizeno_Fin");
}

// The light loader, for callers that need no names or payments. A missing row returns false before
// any member is touched.
bool clsZurKnjiga::PostaviElementarnaSvojstva(int zurId) {
    try {
        const RecordSet rs = redZur(s("SELECT * FROM Zu_Rac WHERE Zur_Id = :Id"), zurId);
        if (rs.Eof()) return false;
        ucitajRed(rs);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs one query for the row, the names and the computed amounts. ucitajRed then takes the columns
// of Zu_Rac and the rest is read here. All joins are outer joins, so an invoice without a
// contract, unit or tax rate still loads.
bool clsZurKnjiga::PostaviSvojstva(int zurId) {
    using namespace purchasing::knjiga;
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // When the database has no Zag_Nal table the column becomes a plain NULL. Naming a missing
        // table would make the whole query fail, and keeping the alias lets the reading below stay
        // the same.
        const QString nalog =
            Sql::kolone(db, s("Zag_Nal")).isEmpty()
                ? s("NULL")
                : s("(SELECT n.Znl_Br_Dok FROM Zag_Nal n WHERE n.Znl_Id = z.Znl_Id)");
        // The query is put together from fragments that expect the aliases of izvorSaNazivima,
        // above all z for the invoice and fl for the natural person. Renaming one breaks the
        // fragments. The approved amount here goes by the sign of each letter line, while the
        // lists go by the letter.
        const RecordSet rs = redZur(
            s("SELECT z.*, pl.Pl_Sifra, pl.Pl_Naziv, pl.Pl_PIB, ") + nazivFizickog() +
                s(" AS Fl_Naziv, m.MES_NAZIV AS Mes_Naziv, ") + brojPredracuna(db) +
                s(" AS Zupr_Br_Dok, por.Por_Stopa, por.Por_Opis, tu.Tur_NAZIV AS Tur_Naziv, "
                  "tu.Tur_Oznaka, tu.Tur_Odbija_PDV, v.Val_Naziv, v.Val_Oznaka, oj.Oj_Naziv, "
                  "oj.Oj_Oznaka, ") +
                nalog +
                s(" AS Znl_Br_Dok, ug.Ugo_Br_Dok, ug.Ugo_Naziv, pj.Pj_Red_Br AS "
                  "Pj_Red_Br_Dobavljaca, pj.Pj_Naziv AS Pj_Naziv_Dobavljaca, np.Npl_Naziv, ") +
                izracunateKolone(db, Odobreno::PoStavci) + u' ' + izvorSaNazivima(true) +
                s(" LEFT JOIN Ugovori ug ON ug.Ugo_Id = z.Ugo_Id LEFT JOIN Poslovne_Jedinice pj "
                  "ON pj.Pj_Id = z.Pj_Id_Dobavljaca LEFT JOIN Nacin_Placanja np ON np.Npl_Id = "
                  "z.Npl_Id WHERE z.Zur_Id = :Id"),
            zurId);
        if (rs.Eof()) return false;
        // Must come before the texts below, because strPorez depends on the lngPorId it sets.
        ucitajRed(rs);
        const auto b = [&](const char* k) {
            return modStandardneFunkcije::DajBrojPolja(rs.value(QLatin1String(k)));
        };
        const auto t = [&](const char* k) { return tekstZur(rs, k); };
        strPLSifra = t("Pl_Sifra");
        strPL = t("Pl_Naziv");
        strFl = t("Fl_Naziv");
        strPIB = t("Pl_PIB");
        strMesto = t("Mes_Naziv");
        strPjDobavljaca = t("Pj_Naziv_Dobavljaca");
        lngPjRedBrDobavljaca = static_cast<int>(b("Pj_Red_Br_Dobavljaca"));
        strBrojPredracuna = t("Zupr_Br_Dok");
        strTurNaziv = t("Tur_Naziv");
        strTurOznaka = t("Tur_Oznaka");
        blnOdbijaPDV = modStandardneFunkcije::DajLogickoPolja(rs.value(s("Tur_Odbija_PDV")));
        dblStopa = b("Por_Stopa");
        // Joins rate and description with a colon: rate 20 with the description "Opsta" gives
        // "20%:Opsta". Without a tax id the part before the colon is empty, so that a rate of 0 is
        // not shown for an entry that has none.
        strPorez =
            (lngPorId > 0 ? QString::number(dblStopa) + u'%' : QString()) + u':' + t("Por_Opis");
        strValuta = t("Val_Naziv");
        strValutaOznaka = t("Val_Oznaka");
        strOjNaziv = t("Oj_Naziv");
        strOJOznaka = t("Oj_Oznaka");
        strZnlBrDok = t("Znl_Br_Dok");
        // The colon is put in even when the invoice names no contract, so an empty contract does
        // not give an empty string.
        strUgo = t("Ugo_Br_Dok") + u':' + t("Ugo_Naziv");
        strNpl = t("Npl_Naziv");
        // These amounts are a snapshot from the time of loading. They are not columns of Zu_Rac,
        // and upisi does not save them.
        dblZurPlaceno = b("Zur_Placeno");
        dblZurPlacenoDev = b("Zur_Placeno_Dev");
        dblOdobreno = b("Odobreno");
        dblZatvoreno = b("Zatvoreno");
        lngBrojTroskova = static_cast<int>(b("Broj_Troskova"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns the id, 0 when the entry was refused with a message, or -1 when the row is missing or an
// error occurred. The old date, series, number and rate are read from the row before upisi
// overwrites them.
int clsZurKnjiga::Izmeni(int zurId) {
    if (odbijenZaUnos()) return 0;
    try {
        Transakcija t;
        RecordSet rs = otvori(zurId);
        if (rs.Eof()) return -1;
        const int godina = datDatum.date().year();
        const QDateTime stari = modStandardneFunkcije::DajDatumPolja(rs.value(s("Zur_Datum")));
        // Decides whether the ordinal has to be checked again. Moving the invoice date from
        // December to January changes the year, so number 40 must be free in the new year.
        // Correcting only the note leaves this false, so an entry that already shares its number
        // can still be saved.
        const bool pomeren =
            !stari.isValid() || stari.date().year() != godina ||
            modStandardneFunkcije::DajLogickoPolja(rs.value(s("Zur_Ino"))) != blnInostrani ||
            rs.value(s("Zur_Red_Br")).toInt() != lngRedBr;
        if (pomeren) {
            const RedniBroj::Opseg opseg = OpsegRednogBroja(blnInostrani, godina, zurId);
            // The user accepted a repeated number, so the result is not used and lngRedBr is
            // written as it stands.
            if (blnPonovljenRedniBroj) {
                RedniBroj::Uzmi(opseg, lngRedBr, true);
            } else if (!RedniBroj::UzmiIliOdbij(opseg, lngRedBr, false)) {
                // Ends the transaction before the message appears, so it is not held open while
                // the user reads.
                t.Potvrdi();  // nothing written
                Poruke::PrikaziPoruku(4, 4, s("Ulazni ra~un"), RedniBroj::PorukaDuplikata());
                return 0;
            }
        }
        // Has to be read before upisi puts the new rate into the same record set.
        const double stariKurs = modStandardneFunkcije::DajBrojPolja(rs.value(s("Zur_Kurs")));
        upisi(rs, *this, false);
        rs.Update();
        // Runs after the header is saved and before the commit, so an exception here also stops
        // the new rate from being committed. Going from 117.10 to 117.20 passes both rates on; an
        // unchanged rate skips the work.
        if (dblKurs != stariKurs) clsSur().ObradaPromeneKursa(zurId, stariKurs, dblKurs);
        clsKorisnik_BUS().DodajKorisnickuAktivnost(s("Zu_Rac"), 2, sesija().lngKorId, zurId,
                                                   QString());
        t.Potvrdi();
        return zurId;
    } catch (const std::exception&) {
        return -1;
    }
}

// Looks for links that forbid the delete, then hands the removal to clsZur. False covers a refusal
// and an error alike, and either way Potvrdi is not reached.
bool clsZurKnjiga::Brisi(int zurId) {
    try {
        // The refusals are read in the delete's transaction, so no link comes between.
        Transakcija t;
        const QSqlDatabase db = modBaza::cnBaza();
        for (const char* tabela : {"Zur_Avansi", "Pisma_Ur", "Pisma"}) {
            const QString ime = QLatin1String(tabela);
            // A table the database does not have cannot hold a link, so it is skipped instead of
            // failing the query.
            if (Sql::kolone(db, ime).isEmpty()) continue;
            if (Sql::skalar(db, s("SELECT COUNT(*) FROM ") + ime + s(" WHERE Zur_Id = :Id"),
                            {{s("Id"), zurId}})
                    .toInt() > 0)
                return false;
        }
        // A refusal by clsZur leaves by the same route as the link checks, without a commit.
        if (!clsZur().Brisi(zurId)) return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// Whether rows of the table name the invoice in the column; false on an error.
bool imaRedova(const char* tabela, const char* kolona, int zurId) {
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        // Table and column names cannot be bound as parameters and are joined into the text, so
        // callers pass fixed literals. Only the id is bound.
        const QString ime = QLatin1String(tabela);
        if (Sql::kolone(db, ime).isEmpty()) return false;
        return Sql::skalar(db,
                           s("SELECT COUNT(*) FROM ") + ime + s(" WHERE ") + QLatin1String(kolona) +
                               s(" = :Id"),
                           {{s("Id"), zurId}})
                   .toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Tries items, then goods receipts, then the stock posting flag, and stops at the first that
// holds. robniZur expresses the same rule in SQL for the lists, so the two have to be changed
// together.
bool clsZurKnjiga::DaLiJeRacunRobni(int zurId) {
    try {
        if (imaRedova("Su_Rac", "Zur_Id", zurId) || imaRedova("Zu_Pri", "Zur_Id", zurId))
            return true;
        return modStandardneFunkcije::DajLogickoPolja(Sql::skalar(
            modBaza::cnBaza(), s("SELECT Zur_Proknjizeno FROM Zu_Rac WHERE Zur_Id = :Id"),
            {{s("Id"), zurId}}));
    } catch (const std::exception&) {
        return false;
    }
}

// Looks at the same rows that the loader counts into lngBrojTroskova, without loading the invoice.
bool clsZurKnjiga::DaLiRacunImaSlozeneTroskove(int zurId) {
    return imaRedova("UR_Troskovi", "Zur_Id", zurId);
}

// Matches Zur_Id_Trosak, where the invoice stands as the cost itself, not Zur_Id as the other
// checks do.
bool clsZurKnjiga::DaLiJeRacunZavisniTrosak(int zurId) {
    return imaRedova("Zavisni_Troskovi", "Zur_Id_Trosak", zurId);
}

// An ordinal can recur in another year and in the other series, and neither is a condition here.
// The sorting decides: if number 5 exists last year and this year, this year's entry is returned,
// and for equal dates the higher id.
int clsZurKnjiga::NadjiIdPoRednomBroju(int redBr) {
    try {
        const RecordSet rs = Sql::upit(
            modBaza::cnBaza(),
            s("SELECT Zur_Id FROM Zu_Rac WHERE Kom_Id = :Kom AND Zur_Red_Br = :RedBr ORDER BY "
              "Zur_Datum DESC, Zur_Id DESC"),
            {{s("Kom"), sesija().lngKomId}, {s("RedBr"), redBr}});
        return rs.Eof() ? 0 : rs.value(s("Zur_Id")).toInt();
    } catch (const std::exception&) {
        return -1;
    }
}

namespace purchasing::knjiga {

// An opening-balance line of a supplier as a value-only invoice "PS", ordinal 0, with all its
// dates on the day.
void registrujPocetnoStanje() {
    // Registers the function that the opening-balance transfer calls for its incoming invoices. It
    // must run before such a transfer starts. The lambda captures nothing, so it depends on no
    // object that could be gone by then.
    PrenosPocetnogStanja::knjige().registruj(
        PrenosPocetnogStanja::kUlazne,
        [](const PrenosPocetnogStanja::Stavka& st, const QDate& dan, double vrednost) {
            // A fresh object for every line, so nothing carries over from the one before. The
            // defaults make it a domestic entry without tax, and upisi supplies payment method 1.
            clsZurKnjiga k;
            k.lngPlId = st.plId;
            k.lngFlId = st.flId;
            k.datDatum = k.datDatumPrijema = k.datDatumKnjizenja = k.datValuta = k.datDatumPDV =
                dan.startOfDay();
            k.lngRedBr = 0;
            k.strBrDok = s("PS");
            k.dblVrednost = vrednost;
            // Goes through the ordinary add, so the usual checks and activity record apply. A
            // database error becomes an exception the transfer can notice, while the 0 of a
            // refused entry is returned as it is.
            const int id = k.Dodaj();
            if (id < 0) throw Greska(s("clsZurKnjiga"), s("Dodaj"));
            return id;
        });
}

}  // namespace purchasing::knjiga
}  // namespace zorel
