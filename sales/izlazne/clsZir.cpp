/*
 * Keeps the header of an outgoing invoice: proposes numbers, checks and saves, loads, lists,
 * totals, and maintains its cash-discount and payment-schedule rows. The object's properties are
 * the shared state: loads and defaults fill them, Proveri checks them, and the saves turn them
 * into procedure parameters through the kZir field table. The header procedures and plain SQL run
 * on the main connection, and saves open a Transakcija there, while the smaller lists go through a
 * DBAccess made on first use. The ordinal must be settled before the document number, because
 * whether the number has to be unique depends on it. For an invoice with lines, the stored value
 * and tax are summed again from the lines after a header change.
 */
#include "sales/izlazne/clsZir.h"

#include "core/Parametri.h"
#include "core/RedniBroj.h"
#include "core/Sat.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/OpstiPlan.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "sales/izlazne/IzlazniRacun.h"
#include "sales/izlazne/clsSir.h"
#include "sales/knjiga/clsPrihodi.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "stock/modLager.h"

#include <exception>
#include <optional>
#include <variant>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvorZir = QStringLiteral("Zi_Rac");
const QString kNaslovZir = QStringLiteral("Izlazni ra~un");
// The invoices whose numbers the unique index keeps apart (BrojJedinstven).
const QString kUslovBroja = QStringLiteral("Zir_Red_Br > 0 AND Zir_Storno = 0");

using modStandardneFunkcije::DajBrojPolja;
using modStandardneFunkcije::DajDatumPolja;
using modStandardneFunkcije::DajLogickoPolja;
using modStandardneFunkcije::DajTekstPolja;
using parametri::broj;
using parametri::ceo;
using parametri::logicki;
using parametri::tekst;

// An invalid date and anything up to 30.12.1899 count as not entered, so a stored zero date is
// treated like an empty one. For example 30.12.1899 is empty, 01.01.1900 is a date.
bool jeNulti(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }

// A header procedure of the catalogue on the main connection, joining its open transaction;
// its output (the view's rows stay in `skup`).
QVariant pozoviZir(const char* ime, const ListaParametara& l, RecordSet* skup = nullptr) {
    // Using cnBaza here is what lets a header write stand in the same transaction as the plain SQL
    // around it in Dodaj, Izmeni and Brisi. Errors are not caught here; each caller turns them
    // into its own return value.
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(QLatin1String(ime), p);
    if (skup) *skup = p.skup();
    return p.izlaz();
}

// What the elementary load leaves as it is, and the ids whose Null it reads as -1.
bool uElementarnom(const dokument::Polje<clsZir>& p) {
    // Display and list fields have no place in the plain header row that
    // PostaviElementarnaSvojstva reads, so they are left out first.
    if (p.mesto == dokument::Mesto::Prikaz || p.mesto == dokument::Mesto::Lista) return false;
    // These are stored columns, yet the elementary load passes over them, so the matching
    // properties keep what the object held before. Code that needs them fresh has to use
    // PostaviSvojstva or PostaviSvojstvaVrednosti instead.
    for (const char* k :
         {"Bank_Id_Posrednik", "Zir_BR_IZJ", "Zir_Dat_Izj", "Zir_Vrednost", "Zir_Nacin_Isp",
          "Zir_Mesto_Isp", "Zir_Broj_Kontrolnika", "Zir_Porez", "Zir_Ino"})
        if (qstrcmp(p.kolona, k) == 0) return false;
    return true;
}
int nulaElementarno(const dokument::Polje<clsZir>& p) {
    // For these two person ids a Null becomes -1 in the elementary load; for the other columns the
    // value given in the field table stands.
    return qstrcmp(p.kolona, "Fl_Id_Fakturisao") == 0 || qstrcmp(p.kolona, "Fl_Id_Vozac") == 0
               ? -1
               : p.nulaId;
}

void aktivnostZir(int vrsta, int id, int redBr) {
    // An id of 0 or below means that nothing was saved, so no activity is recorded. The callers
    // pass 1 for an add, 2 for a change and 3 for a delete; ordinal 12 gives the text "Rbr. 12".
    if (id <= 0) return;
    clsKorisnik_BUS().DodajKorisnickuAktivnost(kIzvorZir, vrsta, sesija().lngKorId, id,
                                               s("Rbr. ") + QString::number(redBr));
}

QSqlDatabase bazaZir() { return modBaza::cnBaza(); }

QString prezimeIme(const RecordSet& rs, const char* prezime, const char* ime) {
    const QString p = DajTekstPolja(rs.value(QLatin1String(prezime)));
    const QString i = DajTekstPolja(rs.value(QLatin1String(ime)));
    // Both parts empty give an empty text rather than a lone space, so a screen can test the name
    // with isEmpty.
    return p.isEmpty() && i.isEmpty() ? QString() : p + s(" ") + i;
}

}  // namespace

clsZir::clsZir() = default;

clsZir::~clsZir() {
    dba_.reset();
    for (RecordSet* rs : {&rsLista, &rsKasse, &rsKassa, &rsVOPs, &rsVop, &rsTir})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

DBAccess& clsZir::dba() {
    // Made on first use, so a clsZir that serves just as a value holder, like the one in
    // BrojSlobodanZaIzmenu, creates no DBAccess.
    if (!dba_) dba_ = std::make_unique<DBAccess>();
    return *dba_;
}

// ---- Numbering and defaults

bool clsZir::PostaviInicijalneVrednosti(bool inostrani, int zlgIdZaBroj) {
    try {
        using modStandardneFunkcije::Uslov;
        // Domestic and foreign invoices are numbered in separate series; the flag is compared as
        // -1 for foreign and 0 for domestic, the same values that OpsegRednogBroja uses.
        std::vector<Uslov> serija{{s("Zir_Ino"), inostrani ? -1 : 0}};
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(s("Zi_Rac"), s("Zir_Red_Br"), serija);
        // Two kinds of "nothing chosen" are in use: this group starts at -1, the next one at 0.
        // Proveri tests with <= 0 and so accepts either form as empty.
        for (int* id : {&lngPlId, &lngFlId, &lngFlIdAkviziter, &lngZlgId, &lngMagId, &lngTrId,
                        &lngValId, &lngUgoId, &lngZiporId, &lngOjId})
            *id = -1;
        for (int* id : {&lngPjIdKupca, &lngTirId, &lngPjIdKomitenta, &lngFlIdFakturisao,
                        &lngFlIdMagacioner, &lngFlIdVozac, &lngBankIdPosrednik})
            *id = 0;
        const QDateTime danas(Sat::danas(), QTime(0, 0));
        datDatum = datDatIzj = danas;
        // The due date starts ten days after the invoice date, by the calendar: 25.03. gives
        // 04.04.
        datValuta = danas.addDays(10);
        dblVrednost = 0;
        for (QString* t :
             {&strBrIzjave, &strNacinPlacanja, &strNacinIsporuke, &strMestoIsporuke, &strOsnov,
              &strOsoba, &strOdgovornoLice, &strNapomena, &strNapomenaOpo, &strBrojKontrolnika})
            *t = s("");
        blnImaPorez = true;
        blnKnj = false;
        blnIno = inostrani;
        blnPoklon = blnZalog = blnReeksport = false;
        // The number is counted per location when asked; the ordinal never is.
        blnBrojPoLageru = zlgIdZaBroj > 0;
        std::vector<Uslov> brojevi = serija;
        if (zlgIdZaBroj > 0) brojevi.push_back({s("Zlg_Id"), zlgIdZaBroj});
        strBrdok = modStandardneFunkcije::DajSledecuSifru(s("Zi_Rac"), s("Zir_Br_Dok"), brojevi, 8,
                                                          QString(),
                                                          modStandardneFunkcije::SufiksGodine());
        // The proposal is remembered apart from the editable number. Dodaj compares the two to
        // tell a number left as proposed, which may be replaced by the next free one, from a
        // number typed by the user, which may not.
        strPredlozeniBrdok = strBrdok;
        return true;
    } catch (const std::exception&) {
        // The properties are reset between the two number reads, so a failure of the second one
        // leaves them already cleared but without a new proposal.
        return false;
    }
}

// ---- Checks and saving

bool clsZir::Proveri() {
    // The first check that fails decides the message, so the user sees one at a time: location,
    // buyer, date, number. A buyer is either a legal entity (lngPlId) or a person (lngFlId); one
    // of them is enough.
    const char* poruka = nullptr;
    if (lngZlgId <= 0)
        poruka = "Izlazni lager je obavezan za unos!";
    else if (lngPlId <= 0 && lngFlId <= 0)
        poruka = "Kupac je obavezan za unos!";
    else if (jeNulti(datDatum))
        poruka = "Datum je obavezan za unos!";
    else if (strBrdok.isEmpty())
        poruka = "Broj ra~una je obavezan za unos!";
    if (!poruka) return true;
    modOpsti::PrikaziGresku(kNaslovZir, QLatin1String(poruka));
    return false;
}

RedniBroj::Opseg clsZir::OpsegRednogBroja(int zirId) const {
    // The scope follows the current properties: datDatum gives the year and blnIno the series, so
    // both must be set before a number is taken. Id 0 stands for an invoice not yet stored; a
    // change passes its own id.
    return {.tabela = s("Zi_Rac"),
            .kolona = s("Zir_Red_Br"),
            .serija = {{s("Zir_Ino"), blnIno ? -1 : 0}},
            .kolonaDatuma = s("Zir_Datum"),
            .godina = datDatum.date().year(),
            .kljuc = s("Zir_Id"),
            .id = zirId};
}

RedniBroj::Opseg clsZir::OpsegBroja(int zirId, bool poLageru, bool sveGodine) const {
    // The document number starts from the ordinal's scope and differs in the column, in the
    // optional widening to all years, in the optional narrowing to one location, and in the
    // condition that leaves out cancelled invoices and those without an ordinal.
    RedniBroj::Opseg o = OpsegRednogBroja(zirId);
    o.kolona = s("Zir_Br_Dok");
    if (sveGodine) o.kolonaDatuma.clear();
    if (poLageru) o.serija.push_back({s("Zlg_Id"), lngZlgId});
    o.uslov = kUslovBroja;
    // The lock is that of the ordinal's scope, without the location, so numbers and ordinals of
    // one series and year wait on the same lock. The scope is copied into the lambda, so it stays
    // valid after this object changes or goes away.
    o.zakljucaj = [r = OpsegRednogBroja(0)] { RedniBroj::Zakljucaj(r); };
    return o;
}

QString clsZir::SledeciBroj(bool poLageru) const {
    // With poLageru the count is narrowed to the current location, otherwise 0 leaves the location
    // out. Dodaj hands this to RedniBroj::UzmiBroj as the source of a replacement for a proposal
    // that is already taken.
    return SledeciBroj(blnIno, poLageru ? lngZlgId : 0, 8);
}

QString clsZir::SledeciBroj(bool ino, int zlgId, int duzina) {
    // A location of 0 or below adds no condition, so the number is counted over the whole domestic
    // or foreign series.
    std::vector<modStandardneFunkcije::Uslov> serija{{s("Zir_Ino"), ino ? -1 : 0}};
    if (zlgId > 0) serija.push_back({s("Zlg_Id"), zlgId});
    return modStandardneFunkcije::DajSledecuSifru(s("Zi_Rac"), s("Zir_Br_Dok"), serija, duzina,
                                                  QString(), modStandardneFunkcije::SufiksGodine(),
                                                  s("0"), true);
}

bool clsZir::BrojSlobodanZaIzmenu(int zirId, const QString& broj, const QDateTime& datum, int zlgId,
                                  int redBr, std::optional<bool> storno) {
    // The row as stored is needed to judge whether the change touches anything that uniqueness
    // depends on; the arguments are the values about to be written.
    const RecordSet bio = Sql::upit(
        bazaZir(),
        s("SELECT Zir_Br_Dok, Zir_Datum, Zlg_Id, Zir_Ino, Zir_Red_Br, Zir_Storno FROM Zi_Rac "
          "WHERE Zir_Id = :Id"),
        {{s("Id"), zirId}});
    if (bio.Eof()) return true;  // the write finds no row and says so
    const bool bioStorno = DajLogickoPolja(bio.value(s("Zir_Storno")));
    // An invoice that will be cancelled or has no positive ordinal may repeat a number, so nothing
    // is checked. Without a storno argument the stored flag decides, as in Izmeni, which passes
    // none.
    if (!BrojJedinstven(redBr, storno.value_or(bioStorno))) return true;
    // A number kept as it stands (a repeat an older database holds among them) stays; one
    // changed, or moved into another year or location, must be free there.
    const bool poLageru = modLager::BrDokPoLageru(s("IR"));
    // Four things count as a move: another number, a row that was outside the uniqueness rule and
    // now enters it, another year, and another location when numbers run per location. Moving an
    // invoice from 31.12.2023 to 02.01.2024 with the same number is therefore checked again.
    // Locations of 0 and -1 are both "none", hence the max on both sides.
    const bool premesten =
        DajTekstPolja(bio.value(s("Zir_Br_Dok"))) != broj ||
        !BrojJedinstven(int(DajBrojPolja(bio.value(s("Zir_Red_Br")))), bioStorno) ||
        DajDatumPolja(bio.value(s("Zir_Datum"))).date().year() != datum.date().year() ||
        (poLageru && std::max(0, int(DajBrojPolja(bio.value(s("Zlg_Id"))))) != std::max(0, zlgId));
    if (!premesten) return true;
    // A throwaway object carries the three properties that OpsegBroja reads. The method can thus
    // check values that are not yet in any loaded invoice, without disturbing one.
    clsZir z;
    z.blnIno = DajLogickoPolja(bio.value(s("Zir_Ino")));  // the series never changes
    z.datDatum = datum;
    z.lngZlgId = std::max(0, zlgId);
    // The third argument says that this is no proposal: a taken number is refused, not replaced.
    // The invoice's own id goes along in the scope, so that its stored row does not stand against
    // it.
    return RedniBroj::UzmiBroj(z.OpsegBroja(zirId, poLageru), broj, false, {}).has_value();
}

// The same rule as kUslovBroja, for values in memory. The two must be changed together, or the
// code would check other invoices than the SQL condition covers. Ordinal 5 not cancelled is
// unique; ordinal 0, or 5 cancelled, is not.
bool clsZir::BrojJedinstven(int redBr, bool storno) { return redBr > 0 && !storno; }

int clsZir::odbijenBroj() {
    // Tells the user that the number is taken and gives 0, which Dodaj and Izmeni return for a
    // refusal already reported; -1 is left for other errors.
    modOpsti::PrikaziGresku(kNaslovZir, RedniBroj::PorukaDuplikataBroja());
    return 0;
}

namespace {

// A unique index of the number (not of the ordinal) refused the write.
bool duplikatBroja(const std::exception& e) {
    // The column name is looked for in the error text, since the document number and the ordinal
    // can both be refused as duplicates and need different messages. An exception that is no
    // Greska counts as the ordinal's.
    const auto* g = dynamic_cast<const Greska*>(&e);
    return g && g->opis().contains(QLatin1String("Br_Dok"), Qt::CaseInsensitive);
}

}  // namespace

// An ordinal that a unique index refused is told as the dialog's check tells it; 0, so that
// the dialog stays open without a second message.
int clsZir::odbijenRedniBroj() {
    modOpsti::PrikaziGresku(kNaslovZir, RedniBroj::PorukaDuplikata());
    return 0;
}

// Gives the new id, 0 when the entry was refused and the user told, or -1 on another error. The
// ordinal and number finally taken are left in the properties, so the caller can show what was
// really stored.
int clsZir::Dodaj() {
    if (!Proveri()) return 0;
    try {
        Transakcija t;
        // Taken under the scope's lock: a number another workstation stored meanwhile gives
        // way to the next free one.
        lngRedBr = RedniBroj::Uzmi(OpsegRednogBroja(0), lngRedBr);
        // The add writes no storno flag.
        if (BrojJedinstven(lngRedBr, false)) {
            // Left as proposed, the number is a proposal and may move on; once edited it is the
            // user's choice and is kept or refused. A proposal is also checked over all years, a
            // typed number just within the year of datDatum.
            const bool predlog = !strPredlozeniBrdok.isEmpty() && strBrdok == strPredlozeniBrdok;
            const std::optional<QString> broj =
                RedniBroj::UzmiBroj(OpsegBroja(0, blnBrojPoLageru, predlog), strBrdok, predlog,
                                    [&] { return SledeciBroj(blnBrojPoLageru); });
            if (!broj) {
                t.Potvrdi();  // nothing written
                return odbijenBroj();
            }
            strBrdok = *broj;
            // Keeps both equal after a replacement. If the write then fails and the user saves
            // again, the number still counts as a proposal and may move on once more.
            if (predlog) strPredlozeniBrdok = strBrdok;
        }
        // The series is set once, here.
        const int id =
            pozoviZir("s_Zi_Rac_Dodaj", dokument::parametri(*this, kZir, true)
                                            << parametri::firma() << logicki("@Inostrani", blnIno))
                .toInt();
        aktivnostZir(1, id, lngRedBr);
        t.Potvrdi();
        return id;
    } catch (const std::exception& e) {
        // The check above catches most repeats beforehand; a unique index may still refuse the
        // write, and this turns that refusal into the same message the check would have shown.
        if (RedniBroj::JeDuplikat(e)) return duplikatBroja(e) ? odbijenBroj() : odbijenRedniBroj();
        return -1;
    }
}

// Returns the id, 0 after a refusal shown to the user, or -1 on an error. Unlike Dodaj, it does
// not replace a taken ordinal or number but refuses it.
int clsZir::Izmeni(int zirId) {
    if (!Proveri()) return 0;
    try {
        // The value is stored to cents.
        ListaParametara l = dokument::parametri(*this, kZir, false) << ceo("@ZirId", zirId);
        // The rounding is done on the parameter, not on the property: with dblVrednost 10.237 the
        // procedure receives 10.24 while the property stays as it was, until the totals are read
        // back below.
        for (Parametar& x : l)
            if (x.ime == QLatin1String("@Vrednost")) x.vrednost = ZaokruziNaParno(dblVrednost, 2);
        // The totals of an invoice with lines come from its lines; the properties' values stand
        // only for an invoice without lines (a value-only one).
        Transakcija tr;
        // Has to be read before the header is written: afterwards the old tax flag could no longer
        // be compared with blnImaPorez, and a change of it would go unnoticed. The line count
        // comes in the same read.
        const RecordSet pre = Sql::upit(
            bazaZir(),
            s("SELECT Zir_Ima_Porez, (SELECT COUNT(*) FROM Si_Rac s WHERE s.Zir_Id = z.Zir_Id) "
              "AS Broj FROM Zi_Rac z WHERE z.Zir_Id = :Id"),
            {{s("Id"), zirId}});
        if (pre.Eof()) throw Greska(kIzvorZir, s("Izmeni"));
        if (!BrojSlobodanZaIzmenu(zirId, strBrdok, datDatum, lngZlgId, lngRedBr, {})) {
            tr.Potvrdi();  // nothing written
            return odbijenBroj();
        }
        // Any answer other than 1 is treated as a failed change. The exception leaves the
        // transaction unconfirmed and ends in the -1 below.
        if (pozoviZir("s_Zi_Rac_Izmeni", l).toInt() != 1) throw Greska(kIzvorZir, s("Izmeni"));
        if (pre.value(s("Broj")).toInt() > 0) {
            // A changed tax flag alters the tax and value of the lines, so those are computed
            // again, which also renews the totals. With the flag unchanged the lines are still
            // right, and summing them is enough to overwrite the totals the procedure has just
            // taken from the properties.
            if (DajLogickoPolja(pre.value(s("Zir_Ima_Porez"))) != blnImaPorez)
                clsSir::PreracunajPorez(zirId);
            else
                PreracunajIznose(zirId);
            // Brings the totals just stored back into the properties, so that the caller does not
            // go on showing or saving the values it came with.
            const RecordSet iz = Sql::upit(
                bazaZir(), s("SELECT Zir_Vrednost, Zir_Porez FROM Zi_Rac WHERE Zir_Id = :Id"),
                {{s("Id"), zirId}});
            dblVrednost = DajBrojPolja(iz.value(s("Zir_Vrednost")));
            dblPorez = DajBrojPolja(iz.value(s("Zir_Porez")));
        }
        tr.Potvrdi();
        // Recorded after the commit, so a change that was rolled back leaves no activity row.
        aktivnostZir(2, zirId, lngRedBr);
        return zirId;
    } catch (const std::exception& e) {
        if (RedniBroj::JeDuplikat(e)) return duplikatBroja(e) ? odbijenBroj() : odbijenRedniBroj();
        return -1;
    }
}

// False stands both for an invoice kept because it closes an advance and for an error; neither
// shows a message here. The object's elementary properties are overwritten by those of the deleted
// invoice.
bool clsZir::Brisi(int zirId) {
    try {
        // The ordinal goes into the activity text and cannot be read once the row is gone, so the
        // header is loaded first.
        PostaviElementarnaSvojstva(zirId);
        const int redBr = lngRedBr;
        const Sql::Vezivanja id{{s("Id"), zirId}};
        {
            Transakcija t;
            // Advance closings would go with the invoice by their cascade and reopen the
            // advance: an invoice that closes an advance stays (payment links keep it by their
            // reference).
            if (Sql::skalar(bazaZir(), s("SELECT COUNT(*) FROM Zir_Avansi WHERE Zir_Id = :Id"), id)
                    .toInt() > 0) {
                t.Potvrdi();
                return false;
            }
            // The order's id lives in the invoice row, so it is fetched before the delete; the
            // order is then reopened after it, within the same transaction, so both happen or
            // neither does.
            const int ziporId =
                Sql::skalar(bazaZir(), s("SELECT Zipor_Id FROM Zi_Rac WHERE Zir_Id = :Id"), id)
                    .toInt();
            pozoviZir("s_Zi_Rac_Brisi", {ceo("@ZirId", zirId)});
            // The order it was made of is open again.
            clsPorudzbaKupca::OtvoriBezRacuna(ziporId);
            t.Potvrdi();
        }
        aktivnostZir(3, zirId, redBr);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Loading

bool clsZir::RedniBrojPostoji(int redBr, const QDateTime& datum, bool ino, int zirId) {
    try {
        // The year is tested as a half-open range, so times on its last day are covered: for 2024
        // from 01.01.2024 up to but not including 01.01.2025. An id of 0 or below excludes no
        // invoice; a change passes its own id so as not to find itself.
        const int g = datum.date().year();
        return Sql::skalar(bazaZir(),
                           s("SELECT COUNT(*) FROM Zi_Rac WHERE Kom_Id = :Kom AND Zir_Red_Br = :Rb "
                             "AND Zir_Datum >= :Od AND Zir_Datum < :Do AND Zir_Ino = :Ino "
                             "AND Zir_Id <> :Id"),
                           {{s("Kom"), sesija().lngKomId},
                            {s("Rb"), redBr},
                            {s("Od"), QDateTime(QDate(g, 1, 1), QTime(0, 0))},
                            {s("Do"), QDateTime(QDate(g + 1, 1, 1), QTime(0, 0))},
                            {s("Ino"), ino ? -1 : 0},
                            {s("Id"), zirId > 0 ? zirId : 0}})
                   .toInt() > 0;
    } catch (const std::exception&) {
        // A failed read answers as if the ordinal were free. The answer is thus advice for a
        // dialog; Dodaj takes the ordinal again through RedniBroj::Uzmi when it saves.
        modOpsti::ZanemariGresku(kIzvorZir, s("RedniBrojPostoji"));
        return false;
    }
}

bool clsZir::PostaviSvojstva(int zirId) { return postaviSvojstva("s_Zi_Rac_Vidi", zirId); }

bool clsZir::PostaviSvojstvaZaStampu(int zirId) {
    return postaviSvojstva("s_Zi_Rac_Vidi_Stampa", zirId);
}

// The screen and print loads differ in the procedure alone and share everything after it, so both
// procedures have to return the name columns used here. When no row is found the properties stay
// as they were.
bool clsZir::postaviSvojstva(const char* procedura, int zirId) {
    try {
        RecordSet rs;
        pozoviZir(procedura, {ceo("@ZirId", zirId)}, &rs);
        if (rs.Eof()) return false;
        zapis::uZapis(*this, rs, kZir);
        // A stored number is no proposal.
        strPredlozeniBrdok.clear();
        // With the proposal cleared and counting per location switched off, nothing from an
        // earlier PostaviInicijalneVrednosti carries over into the loaded invoice.
        blnBrojPoLageru = false;
        // The names of persons and the account as the screens show them.
        strFl = prezimeIme(rs, "Kupac_Prezime", "Kupac_Ime");
        strFlAkviziter = prezimeIme(rs, "Ak_Prezime", "Ak_Ime");
        strFlOdgovornoLice = prezimeIme(rs, "Ol_Prezime", "Ol_Ime");
        strFakturista = prezimeIme(rs, "Fa_Prezime", "Fa_Ime");
        strVozac = prezimeIme(rs, "Vo_Prezime", "Vo_Ime");
        strMagacioner = prezimeIme(rs, "Ma_Prezime", "Ma_Ime");
        strTekuciRacun = strBanka + s(":") + strTrBroj;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZir::PostaviElementarnaSvojstva(int zirId) {
    try {
        const RecordSet rs =
            Sql::upit(bazaZir(), s("SELECT * FROM Zi_Rac WHERE Zir_Id = :Id"), {{s("Id"), zirId}});
        if (rs.Eof()) return false;
        // Each field description is taken by value, because its Null value is changed below and
        // the shared kZir table must keep its own. Columns that the table does not have are
        // skipped.
        for (dokument::Polje<clsZir> p : kZir)
            if (uElementarnom(p) && rs.indeksPolja(QLatin1String(p.kolona)) >= 0) {
                p.nulaId = nulaElementarno(p);
                zapis::postavi(*this, p, rs.value(QLatin1String(p.kolona)));
            }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Lists

QString clsZir::UpitListe(int motor, const QString& izabrani, const QString& gde) {
    // The year expression depends on the database engine, so it comes from Dijalekt. Sorting
    // starts with the year because ordinals begin again in each one; the id settles the order of
    // equal ordinals.
    const QString godina = Dijalekt::godina(Dijalekt::Motor(motor), s("z.Zir_Datum"));
    // Lines and delivery notes are summed in subqueries before the join: joined directly, 3 lines
    // and 2 notes would give 6 rows for one invoice. RuC is quantity times the discounted price
    // less the average cost: 10 pieces at 100 with 20 % discount and cost 60 give 10 * (80 - 60) =
    // 200, and Nabavna_Vrednost 600. Komision runs from 0 to 2, one for each of the two location
    // flags. Invoices without lines or notes have Null in these columns.
    return s("SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, fl.Fl_Adresa, fl.Fl_Telefon, "
             "fl.Fl_Mobilni, CASE WHEN fl.Fl_Id IS NULL THEN NULL ELSE "
             "COALESCE(fl.FL_PREZIME, '') || ' ' || COALESCE(fl.FL_IME, '') END AS Fl_Naziv, "
             "pjk.Pj_Red_Br AS Pj_Komitenta_Red_Br, pju.Pj_Red_Br AS Pj_Kupca_Red_Br, "
             "pju.Pj_Naziv AS Pj_Kupca, l.Zlg_Naziv, l.Zlg_Prod_Cen, l.Zlg_Finansijski, "
             "mg.Mag_Naziv, ti.Tir_Naziv, ti.Tir_Oznaka, pr.Zipr_Red_Br, po.Zipor_Red_Br, "
             "z.Zir_Ino AS Inostrani, va.Val_Oznaka, st.Nabavna_Vrednost, st.RuC, ot.Otp, "
             "(CASE WHEN l.Zlg_Nas_Lager <> 0 THEN 1 ELSE 0 END + "
             "CASE WHEN l.Zlg_Tudja_Roba <> 0 THEN 1 ELSE 0 END) AS Komision "
             "FROM Zi_Rac z LEFT JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
             "LEFT JOIN Poslovne_Jedinice pjk ON pjk.Pj_Id = z.Pj_Id_Komitenta "
             "LEFT JOIN Poslovne_Jedinice pju ON pju.Pj_Id = z.Pj_Id_Kupca "
             "LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id "
             "LEFT JOIN Tipovi_Izlaznih_Racuna ti ON ti.Tir_Id = z.Tir_Id "
             "LEFT JOIN Zi_Pred pr ON pr.Zipr_Id = z.Zipr_Id "
             "LEFT JOIN Zi_Por po ON po.Zipor_Id = z.Zipor_Id "
             "LEFT JOIN Valute va ON va.Val_Id = z.Val_Id "
             "LEFT JOIN (SELECT s.Zir_Id, SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS "
             "Nabavna_Vrednost, SUM(s.Sir_Kolicina * (s.Sir_Cena * (100 - s.Sir_Rabat) / 100 - "
             "s.Sir_Pros_Cen)) AS RuC FROM Si_Rac s WHERE s.Zir_Id IN (") +
           izabrani +
           s(") GROUP BY s.Zir_Id) st ON st.Zir_Id = z.Zir_Id LEFT JOIN (SELECT o.Zir_Id, COUNT(*) "
             "AS Otp FROM Zi_Otp o WHERE o.Zir_Id IN (") +
           izabrani + s(") GROUP BY o.Zir_Id) ot ON ot.Zir_Id = z.Zir_Id WHERE ") + gde +
           s(" ORDER BY ") + godina + s(", z.Zir_Red_Br, z.Zir_Id");
}

void clsZir::NapuniListu(const UslovZir& u) {
    try {
        // The active firm is a fixed condition; the optional ones from the filter are added with
        // AND, so an unset field narrows nothing, and a year given together with dates leaves
        // their overlap.
        QString gde = s("z.Kom_Id = :KomId");
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        // Adds the condition text and its bound value together, so a placeholder cannot be left
        // without a value. The expressions are constants and the user's values go in as bindings.
        auto uslov = [&](const char* izraz, const char* ime, const QVariant& x) {
            gde += s(" AND ") + QLatin1String(izraz);
            v.push_back({QLatin1String(ime), x});
        };
        // Flags compare as true (any value but 0) or false.
        auto zastava = [&](const char* kolona, bool b) {
            // Testing against 0 matters because true may be stored as -1, as the invoice series
            // does, or as another nonzero value; a comparison with 1 would miss those.
            gde += s(" AND ") + QLatin1String(kolona) + (b ? s(" <> 0") : s(" = 0"));
        };
        if (u.od) uslov("z.Zir_Datum >= :Od", "Od", QDateTime(u.od->date(), QTime(0, 0)));
        // The end day is included whole: up to 31.03. becomes "before 01.04.", so an invoice with
        // a time on the last day is still found.
        if (u.doDatuma)
            uslov("z.Zir_Datum < :Do", "Do", QDateTime(u.doDatuma->date().addDays(1), QTime(0, 0)));
        if (u.godina) {
            uslov("z.Zir_Datum >= :GodOd", "GodOd", QDateTime(QDate(*u.godina, 1, 1), QTime(0, 0)));
            uslov("z.Zir_Datum < :GodDo", "GodDo",
                  QDateTime(QDate(*u.godina + 1, 1, 1), QTime(0, 0)));
        }
        if (u.zirId) uslov("z.Zir_Id = :ZirId", "ZirId", *u.zirId);
        if (u.plId) uslov("z.Pl_Id = :PlId", "PlId", *u.plId);
        if (u.flId) uslov("z.Fl_Id = :FlId", "FlId", *u.flId);
        if (u.zlgId) uslov("z.Zlg_Id = :ZlgId", "ZlgId", *u.zlgId);
        if (u.ino) zastava("z.Zir_Ino", *u.ino);
        if (u.proknjizeno) zastava("z.Zir_Proknjizeno", *u.proknjizeno);
        if (u.proknjizenoFin) zastava("z.Zir_Proknjizeno_Fin", *u.proknjizenoFin);
        if (u.storno) zastava("z.Zir_Storno", *u.storno);
        // The lines and delivery notes of the chosen invoices alone are summed.
        const QString izabrani = s("SELECT z.Zir_Id FROM Zi_Rac z WHERE ") + gde;
        // The condition is used three times in the finished query, once outside and once in each
        // sum, with the same named bindings. Inside the sums Zi_Rac stands alone as z, so a new
        // filter may refer to columns of z but not to the joined tables.
        const QString sql = UpitListe(int(Dijalekt::motor(bazaZir())), izabrani, gde);
        // Assigned after the query has succeeded, so after an error rsLista still holds the
        // previous list.
        rsLista = Sql::upit(bazaZir(), sql, v);
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZir, s("Gre{ka pri osve`avanju."));
    }
}
void clsZir::NapuniListuZaPrenosPodatakaUAgenciju(const QDateTime& od, const QDateTime& doDatuma) {
    try {
        // Takes the active firm's invoices that have Zir_Proknjizeno set and Zir_Proknjizeno_Fin
        // not set. The end day is included whole, as in NapuniListu.
        rsLista = Sql::upit(
            bazaZir(),
            s("SELECT z.*, pl.Pl_Naziv FROM Zi_Rac z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = "
              "z.Pl_Id "
              "WHERE z.Kom_Id = :KomId AND z.Zir_Proknjizeno <> 0 AND z.Zir_Proknjizeno_Fin = 0 "
              "AND z.Zir_Datum >= :Od AND z.Zir_Datum < :Do ORDER BY ") +
                Dijalekt::godina(Dijalekt::motor(bazaZir()), s("z.Zir_Datum")) +
                s(", z.Zir_Red_Br"),
            {{s("KomId"), sesija().lngKomId},
             {s("Od"), QDateTime(od.date(), QTime(0, 0))},
             {s("Do"), QDateTime(doDatuma.date().addDays(1), QTime(0, 0))}});
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(kNaslovZir, s("Gre{ka pri osve`avanju."));
    }
}

int clsZir::DajZadnjegVozaca(int plId) {
    try {
        // Uses rsLista as its working set, so an invoice list loaded before is replaced. The rows
        // come in ascending date order with the id deciding within a day; the last one is the
        // latest, and 0 means no invoice of this buyer has a driver.
        rsLista =
            Sql::upit(bazaZir(),
                      s("SELECT Zir_Id, Fl_Id_Vozac, Zir_Datum FROM Zi_Rac WHERE Pl_Id = :PlId "
                        "AND Fl_Id_Vozac > 0 ORDER BY Zir_Datum, Zir_Id"),
                      {{s("PlId"), plId}});
        if (rsLista.RecordCount() == 0) return 0;
        rsLista.MoveLast();
        return rsLista.value(s("Fl_Id_Vozac")).toInt();
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(QString(), s("Gre{ka pri osve`avanju."));
        return 0;
    }
}

void clsZir::IzlistajTipoveIzlaznihRacuna() {
    try {
        rsTir = dba().RunSPReturnRS(s("s_Tipovi_Izlaznih_Racuna_Lista"));
    } catch (const std::exception&) {
        // On an error the set is emptied, so that a combo does not show rows of an earlier call;
        // NapuniListu does the opposite and keeps its rows.
        rsTir = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, s("IzlistajTipoveIzlaznihRacuna"));
    }
}

// ---- Totals, revenue lines, supply date

bool clsZir::ImaPorez(int zirId) {
    const QVariant v = Sql::skalar(
        bazaZir(), s("SELECT Zir_Ima_Porez FROM Zi_Rac WHERE Zir_Id = :Id"), {{s("Id"), zirId}});
    // A missing invoice raises Greska instead of answering false, since false would be read as an
    // invoice without tax.
    if (!v.isValid()) throw Greska(kIzvorZir, s("Nema ra~una ") + QString::number(zirId) + s("."));
    return v.toInt() != 0;
}

void clsZir::IzracunajPorez(int zirId) {
    // Nominalni is the tax at the lines' rates whatever tax was stored: 2 pieces at 100 with 10 %
    // discount and rate 20 give 2 * 100 * 0.9 * 0.2 = 36. The left join keeps a line without a
    // rate in the first two sums; it just adds nothing to the nominal one. Errors pass to the
    // caller.
    const RecordSet rs = Sql::upit(
        bazaZir(),
        s("SELECT SUM(s.Sir_Porez) AS Porez, SUM(s.Sir_Vrednost) AS Vrednost, "
          "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100 * p.Por_Stopa / 100) "
          "AS Nominalni FROM Si_Rac s LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
          "WHERE s.Zir_Id = :Id"),
        {{s("Id"), zirId}});
    dblIznosPorezaZaUplatu = DajBrojPolja(rs.value(s("Porez")));
    // The stored line value includes its tax, so the tax is taken off to get the base: value 216
    // with tax 36 leaves 180.
    dblIznosBezPoreza = DajBrojPolja(rs.value(s("Vrednost"))) - dblIznosPorezaZaUplatu;
    dblUkupanIznosPoreza = DajBrojPolja(rs.value(s("Nominalni")));
    // The nominal tax is split in fixed shares of 85 and 15 percent: 36 becomes 30.6 and 5.4.
    // Together they give the whole amount again, so the two factors must keep adding up to 1.
    dblPorez17 = 0.85 * dblUkupanIznosPoreza;
    dblPorez3 = 0.15 * dblUkupanIznosPoreza;
}

bool clsZir::PostaviSvojstvaVrednosti(int zirId) {
    try {
        // The inner join means that an invoice without lines returns no row: the method then
        // answers false and leaves the properties untouched, although the header exists.
        const RecordSet rs = Sql::upit(
            bazaZir(),
            s("SELECT z.Zir_Id, z.Zir_Vrednost, z.Zir_Porez, z.Zir_Kurs, z.Zir_Proknjizeno, "
              "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost FROM Zi_Rac z "
              "JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id WHERE z.Zir_Id = :Id "
              "GROUP BY z.Zir_Id, z.Zir_Vrednost, z.Zir_Porez, z.Zir_Kurs, z.Zir_Proknjizeno"),
            {{s("Id"), zirId}});
        if (rs.Eof()) return false;
        lngZirId = rs.value(s("Zir_Id")).toInt();
        dblVrednost = DajBrojPolja(rs.value(s("Zir_Vrednost")));
        dblPorez = DajBrojPolja(rs.value(s("Zir_Porez")));
        dblKurs = DajBrojPolja(rs.value(s("Zir_Kurs")));
        blnKnj = DajLogickoPolja(rs.value(s("Zir_Proknjizeno")));
        dblNabavnaVrednost = DajBrojPolja(rs.value(s("Nabavna_Vrednost")));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZir::IzmeniVrednosti(int zirId) {
    try {
        // Stores the values held in the properties without looking at the lines, unlike
        // PreracunajIznose. An update that does not hit exactly one row gives -1, so a missing
        // invoice is noticed.
        if (Sql::izvrsi(bazaZir(),
                        s("UPDATE Zi_Rac SET Zir_Vrednost = :V, Zir_Porez = :P WHERE Zir_Id = :Id"),
                        {{s("V"), ZaokruziNaParno(dblVrednost, 2)},
                         {s("P"), ZaokruziNaParno(dblPorez, 2)},
                         {s("Id"), zirId}}) != 1)
            return -1;
        return zirId;
    } catch (const std::exception&) {
        return -1;
    }
}

// Reading and writing are separate steps, so a caller can also use either of them alone.
void clsZir::PreracunajIznose(int zirId) { UpisiIznose(zirId, SaberiIznose(zirId)); }

clsZir::Iznosi clsZir::SaberiIznose(int zirId) {
    const RecordSet zbir = Sql::upit(bazaZir(),
                                     s("SELECT SUM(Sir_Vrednost) AS Vrednost, SUM(Sir_Porez) AS "
                                       "Porez FROM Si_Rac WHERE Zir_Id = :Id"),
                                     {{s("Id"), zirId}});
    // The sums always come as one row; none while the read is announced (Sql::unapred).
    if (zbir.Eof()) return {};
    // Without lines both sums are Null and count as 0, so storing this result sets the totals of a
    // value-only invoice to zero. Izmeni therefore looks at the line count first.
    return {DajBrojPolja(zbir.value(s("Vrednost"))), DajBrojPolja(zbir.value(s("Porez")))};
}

void clsZir::UpisiIznose(int zirId, const Iznosi& iznosi) {
    // Not waited for: it goes with the next statement.
    Sql::posalji(bazaZir(),
                 s("UPDATE Zi_Rac SET Zir_Vrednost = :V, Zir_Porez = :P WHERE Zir_Id = :Id"),
                 {{s("V"), ZaokruziNaParno(iznosi.vrednost, 2)},
                  {s("P"), ZaokruziNaParno(iznosi.porez, 2)},
                  {s("Id"), zirId}});
}

int clsZir::izmeniIznose(int zirId) {
    // The properties must hold a loaded invoice, because the header check runs on them although
    // just the two totals are written. The new totals go to the database and not into dblVrednost
    // and dblPorez.
    if (!Proveri()) return 0;
    try {
        PreracunajIznose(zirId);
    } catch (const std::exception&) {
        return -1;
    }
    aktivnostZir(2, zirId, lngRedBr);
    return zirId;
}

bool clsZir::IzracunajPrihode(int zirId) {
    try {
        // The invoice's line count alone (no row: no such invoice); a value-only invoice keeps
        // the revenue lines entered by hand.
        const RecordSet rs =
            Sql::upit(bazaZir(),
                      s("SELECT COUNT(s.Sir_Id) FROM Zi_Rac z LEFT JOIN Si_Rac s "
                        "ON s.Zir_Id = z.Zir_Id WHERE z.Zir_Id = :Id GROUP BY z.Zir_Id"),
                      {{s("Id"), zirId}});
        if (rs.Eof()) return false;
        // COUNT(s.Sir_Id) skips the Null of the left join, so an existing invoice without lines
        // gives 0 and succeeds with nothing done, while one with lines has its revenue rebuilt.
        return rs.value(0).toInt() == 0 || obnoviPrihode(zirId);
    } catch (const std::exception&) {
        return false;
    }
}

bool clsZir::obnoviPrihode(int zirId) {
    try {
        // The rebuild stands or falls whole, with the caller's transaction when there is one.
        Transakcija t;
        // The groups are computed from the lines before the old revenue rows are removed, and then
        // written back one row per group of goods type and tax rate.
        const std::vector<prihodi::Grupa> grupe = prihodi::grupe(bazaZir(), zirId);
        Sql::izvrsi(bazaZir(), s("DELETE FROM Ir_Prihodi WHERE Zir_Id = :Id"), {{s("Id"), zirId}});
        clsPrihodi prihodi;
        // Leaving early on a refused row skips Potvrdi, so the delete above is not confirmed
        // either. The local variable prihodi does not hide the namespace here: a name before :: is
        // looked up without regard to variables.
        for (const prihodi::Grupa& g : grupe)
            if (prihodi.Dodaj(zirId, g.trId, g.porId, g.iznos, g.porez, g.nabavnaVrednost) <= 0)
                return false;
        t.Potvrdi();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString clsZir::DajDatumPrometa(int zirId, bool prikazatiSve) {
    const RecordSet rs =
        Sql::upit(bazaZir(), s("SELECT Zo_Datum FROM Zi_Otp WHERE Zir_Id = :Id ORDER BY Zo_Datum"),
                  {{s("Id"), zirId}});
    auto dan = [](const QVariant& v) {
        return DajDatumPolja(v).toString(QStringLiteral("dd.MM.yyyy"));
    };
    if (rs.RecordCount() == 0) {
        // With no delivery note the date comes from the invoice itself, which loads it into this
        // object and replaces the properties held. A zero date gives a single space, not an empty
        // text.
        PostaviSvojstva(zirId);
        return jeNulti(datDPO) ? s(" ") : datDPO.toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Moving through the rows changes the record set, which is const above, so the walk is done on
    // a copy.
    RecordSet r = rs;
    r.MoveFirst();
    QString tekst = dan(r.value(s("Zo_Datum")));
    if (r.RecordCount() == 1) return tekst;
    // The short form gives the first and last date, as in "01.03.2024 - 05.03.2024"; the long form
    // lists the dates one by one.
    if (!prikazatiSve) {
        r.MoveLast();
        return tekst + s(" - ") + dan(r.value(s("Zo_Datum")));
    }
    QString prethodni = tekst;
    // The rows are sorted by date, so equal days stand next to each other and comparing with the
    // previous text is enough to drop repeats: notes of 01.03., 01.03. and 05.03. give
    // "01.03.2024, 05.03.2024". Notes of one day with different times also merge.
    for (r.MoveNext(); !r.Eof(); r.MoveNext()) {
        const QString d = dan(r.value(s("Zo_Datum")));
        if (d != prethodni) tekst += s(", ") + d;
        prethodni = d;
    }
    return tekst;
}

void clsZir::IzlistajKasse(int lngKomId, int lngPlId, int lngZirId) {
    try {
        // Shares rsKasse with the two _FARM lists below, so the last of the three calls decides
        // what it holds; it is empty after an error.
        rsKasse = dba().RunSPReturnRS(
            QStringLiteral("s_Kassas_Konto_Lista"),
            {ceo("@KomId", lngKomId), ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId)});
    } catch (const std::exception&) {
        rsKasse = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, QStringLiteral("IzlistajKasse"));
    }
}

void clsZir::VidiKassu(int lngKskId) {
    try {
        rsKassa =
            dba().RunSPReturnRS(QStringLiteral("s_Kassas_Konto_Vidi"), {ceo("@KskId", lngKskId)});
    } catch (const std::exception&) {
        rsKassa = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, QStringLiteral("VidiKassu"));
    }
}

int clsZir::DodajKassu(int lngPlId, int lngZirId, int lngGrpId, int lngRobId, bool blnZaValutu,
                       int lngRokOd, int lngRokDo, double dblProcenat) {
    try {
        // The active firm is added here, so the caller does not pass it. An error is reported to
        // the user and gives 0 in place of the new id.
        return dba().RunSPReturnInteger(
            QStringLiteral("s_Kassas_Konto_Dodaj"),
            {parametri::firma(), ceo("@PlId", lngPlId), ceo("@ZirId", lngZirId),
             ceo("@GrpId", lngGrpId), ceo("@RobId", lngRobId), logicki("@ZaValutu", blnZaValutu),
             ceo("@RokOd", lngRokOd), ceo("@RokDo", lngRokDo), broj("@Procenat", dblProcenat)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZir, QStringLiteral("DodajKassu"));
        return 0;
    }
}

bool clsZir::IzmeniKassu(int lngKskId, bool blnZaValutu, int lngRokOd, int lngRokDo,
                         double dblProcenat) {
    try {
        return dba().RunSP(
            QStringLiteral("s_Kassas_Konto_Izmeni"),
            {ceo("@KskId", lngKskId), logicki("@ZaValutu", blnZaValutu), ceo("@RokOd", lngRokOd),
             ceo("@RokDo", lngRokDo), broj("@Procenat", dblProcenat)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZir, QStringLiteral("IzmeniKassu"));
        return false;
    }
}

bool clsZir::BrisiKassu(int lngKskId) {
    try {
        // A failed delete passes without the report that DodajKassu and IzmeniKassu make; the
        // caller learns of it from the false alone.
        return dba().RunSP(QStringLiteral("s_Kassas_Konto_Brisi"), {ceo("@KskId", lngKskId)});
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorZir, QStringLiteral("BrisiKassu"));
        return false;
    }
}

void clsZir::IzlistajKassuZaStampu_FARM(int zirId) {
    try {
        rsKasse =
            dba().RunSPReturnRS(s("s_Kassas_Konto_Lista_Za_Stampu_FARM"), {ceo("@ZirId", zirId)});
    } catch (const std::exception&) {
        rsKasse = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, s("IzlistajKassuZaStampu_FARM"));
    }
}

void clsZir::IzlistajKassuZaObracun_FARM(int zirId, int porId) {
    try {
        rsKasse = dba().RunSPReturnRS(s("s_Kassas_Konto_Lista_Za_Obracun_FARM"),
                                      {ceo("@ZirId", zirId), ceo("@PorId", porId)});
    } catch (const std::exception&) {
        rsKasse = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, s("IzlistajKassuZaObracun_FARM"));
    }
}

// ---- Payment schedule

void clsZir::IzlistajVremenskeOdrednicePlacanja(int zirId, int ziprId) {
    try {
        // Both ids go to the same procedure, since a schedule line may belong to an invoice or to
        // the document of ziprId; DodajVremenskuOdrednicuPlacanja takes the same pair.
        rsVOPs = dba().RunSPReturnRS(s("s_Vremenske_Odrednice_Placanja_Lista"),
                                     {ceo("@ZirId", zirId), ceo("@ZiprId", ziprId)});
    } catch (const std::exception&) {
        rsVOPs = RecordSet();
        modOpsti::ZanemariGresku(kIzvorZir, s("IzlistajVremenskeOdrednicePlacanja"));
    }
}

int clsZir::DodajVremenskuOdrednicuPlacanja(int zirId, int ziprId, const QString& opis,
                                            double procenat) {
    try {
        return dba().RunSPReturnInteger(s("s_Vremenske_Odrednice_Placanja_Dodaj"),
                                        {ceo("@ZirId", zirId), ceo("@ZiprId", ziprId),
                                         tekst("@Opis", 150, opis), broj("@Procenat", procenat)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZir, s("DodajVremenskuOdrednicuPlacanja"));
        return 0;
    }
}

bool clsZir::IzmeniVremenskuOdrednicuPlacanja(int vopId, const QString& opis, double procenat) {
    try {
        // True when the line was there to change.
        return dba().RunSPReturnInt(s("s_Vremenske_Odrednice_Placanja_Izmeni"),
                                    {ceo("@VopId", vopId), tekst("@Opis", 150, opis),
                                     broj("@Procenat", procenat)}) > 0;
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorZir, s("IzmeniVremenskuOdrednicuPlacanja"));
        return false;
    }
}

bool clsZir::BrisiVremenskuOdrednicuPlacanja(int vopId) {
    try {
        // False covers both a line that was no longer there and an error, neither of which is
        // reported as a failed change would be.
        return dba().RunSPReturnInt(s("s_Vremenske_Odrednice_Placanja_Brisi"),
                                    {ceo("@VopId", vopId)}) > 0;
    } catch (const std::exception&) {
        modOpsti::ZanemariGresku(kIzvorZir, s("BrisiVremenskuOdrednicuPlacanja"));
        return false;
    }
}

}  // namespace zorel
