// The position lists of clsSLG: one procedure each, the result replacing the list property.
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "stock/pozicije/ParametriSLG.h"
#include "stock/pozicije/clsSLG.h"

#include <memory>
#include "data/Tekst.h"

namespace zorel {

namespace {

// Caption of the error message for lists that Napuni fills. A list with a caption of its own
// passes another text as `naslov`, as the price list does with "Cenovnik".
const QString kStavkeSLGListe = QStringLiteral("Stavke lagera");

using parametriSLG::firma;
using parametriSLG::par;

// The caller's condition as typed parameters of the procedure: "@U" on the tables of the
// list, "@H" on the list's own columns.
DBAccess::Lista saUslovom(DBAccess::Lista l, const UslovSLG& u, const char* oznaka = "@U") {
    // The list is taken by value and handed on, so calls can be nested: the inner call adds the
    // "@U" condition and the outer one the "@H" condition to the same parameters. A list that
    // takes both needs the two different marks to keep them apart.
    return u.uParametre(std::move(l), oznaka);
}

}  // namespace

// The common path of the lists that report their own failures. The target is a reference to one of
// the public sets, so a list's choice of rsLista, rsIzbor or rsJedan decides which earlier result
// it replaces. `lista` must live until the call ends because PozivProcedure keeps a reference to
// it; the temporaries built in the callers' argument lists do, since they last to the end of the
// full expression.
int clsSLG::Napuni(RecordSet& cilj, const QString& procedura, const DBAccess::Lista& lista,
                   const QString& naslov, bool naPrenosu) {
    // Getting the connection is inside the try as well, so a standard exception thrown there is
    // reported like one from the procedure.
    try {
        // Run on the catalogue directly so that a failure is raised and reported here once.
        PozivProcedure p(naPrenosu ? modBaza::vezaZaPrenos(false) : modBaza::cnBaza(), lista);
        KatalogProcedura::pozovi(procedura, p);
        RecordSet rs = std::move(p.skup());
        // A procedure that returned no set gives an open, empty one, so the steps below and the
        // reader of the list get the same kind of object in both cases.
        if (!rs.IsOpen()) rs = RecordSet::napravi({});
        rs.MoveFirst();
        // The target is assigned last, after everything that can fail while reading. An exception
        // on the way therefore leaves the previous list whole, not half replaced.
        cilj = rs;
    } catch (const std::exception&) {
        modOpsti::PrikaziGresku(naslov, s("Gre{ka pri osve`avanju."));
    }
    // Reached after a reported failure too, so the 0 does not tell a caller whether the list is
    // new or the previous one.
    return 0;
}

// The flags are sent even when false, so the procedure gets the same parameters from each call.
// NapuniListu(0, {}, true) sends @ZlgId 0, @Zbirno true and @Porudzbe false.
int clsSLG::NapuniListu(int zlgId, const UslovSLG& w, bool zbirno, bool porudzbe) {
    return Napuni(
        rsLista, s("s_Stv_Lag_Lista"),
        saUslovom(firma({par("@ZlgId", zlgId), par("@Zbirno", zbirno), par("@Porudzbe", porudzbe)}),
                  w),
        kStavkeSLGListe);
}

// The counterpart of Napuni without a try: it shows no message and lets the exception out. It
// returns the set instead of assigning it, so a caller's list is touched only after the read has
// succeeded.
RecordSet clsSLG::SkupBezObrade(const QString& procedura, const DBAccess::Lista& l) {
    PozivProcedure p(modBaza::cnBaza(), l);
    KatalogProcedura::pozovi(procedura, p);
    RecordSet rs = std::move(p.skup());
    if (!rs.IsOpen()) rs = RecordSet::napravi({});
    rs.MoveFirst();
    return rs;
}

// Both conditions travel with the call, `w` under "@U" and `h` under "@H"; swapping them would
// compile, as they have the same type. The two dates are sent as given, without being cut to whole
// days here. If the read throws, rsLista keeps its previous rows and the return is not reached.
int clsSLG::NapuniListuNaDan(int zlgId, int, const QDateTime& od, const QDateTime& doDana,
                             const UslovSLG& w, const UslovSLG& h, bool zbirno, bool porudzbe,
                             bool racuni, bool donos, bool planska, bool eksterni) {
    rsLista = SkupBezObrade(
        s("s_Stv_Lag_Lista_Na_Dan"),
        saUslovom(saUslovom(firma({par("@ZlgId", zlgId), par("@Od", od), par("@Do", doDana),
                                   par("@Zbirno", zbirno), par("@Porudzbe", porudzbe),
                                   par("@Racuni", racuni), par("@Donos", donos),
                                   par("@PlanskaCena", planska), par("@Eksterni", eksterni)}),
                            w),
                  h, "@H"));
    return 0;
}

// Works like NapuniListuNaDan, with the exception passed on and rsLista kept, but its parameters
// are not wrapped in firma(): the location alone is sent.
int clsSLG::NapuniListuZaMagacin(int zlgId, const QDateTime& od, const QDateTime& doDana,
                                 const UslovSLG& w, const UslovSLG& h) {
    rsLista = SkupBezObrade(
        s("s_Stv_Lag_Lista_Za_Magacin"),
        saUslovom(saUslovom({par("@ZlgId", zlgId), par("@Od", od), par("@Do", doDana)}, w), h,
                  "@H"));
    return 0;
}

// A warehouse or retail location of 0 is still sent as 0; leaving it out of the choice is up to
// the procedure.
int clsSLG::NapuniListuZaIzbor(int zlgId, int magId, const UslovSLG& w, int zlgIdMlp) {
    return Napuni(
        rsLista, s("s_Stv_Lag_Lista_Za_Izbor"),
        saUslovom(firma({par("@ZlgId", zlgId), par("@MagId", magId), par("@ZlgIdMlp", zlgIdMlp)}),
                  w),
        kStavkeSLGListe);
}

// Does not go through Napuni, because a failure here must stay silent and the answer is a number.
// The row count decides it: no row gives -1, the single row with Zlg_Id 7 gives 7, and rows 7 and
// 9 give 0. No list property is changed.
int clsSLG::LagerRobeZaKasu(int robId) {
    try {
        // The call keeps a reference to its parameters: they must outlive it.
        const DBAccess::Lista l{par("@RobId", robId), par("@ZlgRedBr", sesija().lngZlgRedBr)};
        PozivProcedure p(modBaza::cnBaza(), l);
        KatalogProcedura::pozovi(s("s_Stv_Lag_Lageri_Za_Kasu"), p);
        RecordSet rs = std::move(p.skup());
        // The open test comes first, so the count is not asked of a set that was never opened.
        if (!rs.IsOpen() || rs.RecordCount() == 0) return -1;
        rs.MoveFirst();
        return rs.RecordCount() == 1 ? rs.value(s("Zlg_Id")).toInt() : 0;
    } catch (const std::exception&) {
        return -1;
    }
}

int clsSLG::NapuniListuZaPredracun(int zlgId, const UslovSLG& w) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Predracun"),
                  saUslovom(firma({par("@ZlgId", zlgId)}), w), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaPorudzbu_Realnu() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Porudzbu_Realnu"), firma(), kStavkeSLGListe);
}
// The location's ordinal comes from the session at the moment of the call, so the same arguments
// can give another list after the session's value changes.
int clsSLG::NapuniListuZaMaloprodaju(const UslovSLG& w) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Maloprodaju"),
                  saUslovom(firma({par("@ZlgRedBr", sesija().lngZlgRedBr)}), w), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaMaloprodajuBREM(int zlgId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Maloprodaju_BREM"), firma({par("@ZlgId", zlgId)}),
                  kStavkeSLGListe);
}
// Fills rsIzbor, so the list in rsLista stays as it was while a location is being chosen.
int clsSLG::NapuniListuLageraPoRobiZaMaloprodaju(int robId) {
    return Napuni(rsIzbor, s("s_Stv_Lag_Lista_Lagera_Po_Robi_Za_Maloprodaju"),
                  {par("@RobId", robId)}, s("Lageri"));
}
int clsSLG::NapuniListuZaRadniNalog() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Radni_Nalog"), firma(), kStavkeSLGListe);
}
int clsSLG::NapuniListuSaSvimLagerima() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Sa_Svim_Lagerima"), firma(), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaMinMaxKolicine(int zlgId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_MinMax_Kolicine"), {par("@ZlgId", zlgId)},
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaNivelaciju(int zlgId, int trId, int grpId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Nivelaciju"),
                  {par("@ZlgId", zlgId), par("@TrId", trId), par("@GrpId", grpId)},
                  kStavkeSLGListe);
}
int clsSLG::NadjiGdjeIma(int robId, const UslovSLG& w) {
    return Napuni(rsIzbor, s("s_Stv_Lag_Nadji_Gdje_Ima"),
                  saUslovom(firma({par("@RobId", robId)}), w), kStavkeSLGListe);
}
int clsSLG::NadjiPoIDuZaKafic(int robId) {
    return Napuni(rsIzbor, s("s_Stv_Lag_Nadji_Po_IDu_Za_Kafic"), firma({par("@RobId", robId)}),
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaProveruKolicina_FARM(int robId) {
    return Napuni(rsJedan, s("s_Stv_Lag_Lista_Za_Proveru_Kolicina_FARM"), {par("@RobId", robId)},
                  kStavkeSLGListe);
}
// Shares rsJedan with the check of a single article above, so each call replaces what the other
// one left there.
int clsSLG::NapuniListuZaProveruKolicinaPorudzbe(int ziporId, bool kolicine) {
    return Napuni(rsJedan, s("s_Stv_Lag_Lista_Za_Proveru_Kolicina_Porudzbe"),
                  {par("@ZiporId", ziporId), par("@Kolicine", kolicine)}, kStavkeSLGListe);
}
// The last argument sends the call over the transfer connection instead of cnBaza, yet the rows
// land in the same rsLista as the local lists.
int clsSLG::NapuniListuNaServeruZaPrenos(int zlgId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Na_Serveru_Za_Prenos"), {par("@ZlgId", zlgId)},
                  kStavkeSLGListe, true);
}

int clsSLG::NadjiPoSifri(const QString& sifra) {
    return Napuni(rsIzbor, s("s_Stv_Lag_Nadji_Po_Sifri"), firma({par("@Sifra", sifra)}),
                  kStavkeSLGListe);
}
int clsSLG::NadjiPoBarKodu(const QString& barKod) {
    return Napuni(rsIzbor, s("s_Stv_Lag_Nadji_Po_Bar_Kodu"), firma({par("@BarKod", barKod)}),
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaKafic() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Kafic"), firma(), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaIzborRobeNaKasiKafica() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Izbor_Robe_Na_Kasi_Kafica"),
                  firma({par("@ZlgRedBr", sesija().lngZlgRedBr)}), kStavkeSLGListe);
}
// The condition is not read by these two lists.
int clsSLG::NapuniListuZaSveju(int zlgIdKol, int zlgId, const UslovSLG&) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Sveju"),
                  {par("@ZlgIdKol", zlgIdKol), par("@ZlgId", zlgId)}, kStavkeSLGListe);
}
int clsSLG::NapuniListuZaCenovnik(int zlgId, const UslovSLG&) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Cenovnik"), {par("@ZlgId", zlgId)}, s("Cenovnik"));
}
int clsSLG::NapuniListuZaPrenosZaTambera() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Prenos_Za_Tambera"), {}, kStavkeSLGListe);
}
int clsSLG::NapuniListuZaIzbor_FARM(int zlgId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Izbor_FARM"), firma({par("@ZlgId", zlgId)}),
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaIzborZaPovratnicuKupca_FARM(int zirId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Povratnicu_Kupca_FARM"), {par("@ZirId", zirId)},
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaIzborZaPovratnicuDobavljacu_FARM(int zurId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Povratnicu_Dobavljacu_FARM"),
                  {par("@ZurId", zurId)}, kStavkeSLGListe);
}
int clsSLG::NapuniListuZaNarucivanje_FARM(const QDateTime& od, const QDateTime& doDana) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Narucivanje_FARM"),
                  firma({par("@Od", od), par("@Do", doDana)}), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaMaloprodajuStara() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Maloprodaju_Stara"), firma(), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaKnjizaruStara() {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Knjizaru_Stara"), firma(), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaOdjavuKupca(int zlgId, int plId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Odjavu_Kupca"),
                  {par("@ZlgId", zlgId), par("@PlId", plId)}, kStavkeSLGListe);
}

// The lists over documents of later subsystems (incoming and outgoing invoice lines, goods
// receipts, consignment sign-offs, the book catalogue) run their procedures once those folders
// register them; until then the call fails like a missing procedure and is reported as such.
int clsSLG::NapuniListuZaPovratnice(int zlgId, int zurId, int zirId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Povratnice"),
                  {par("@ZlgId", zlgId), par("@ZurId", zurId), par("@ZirId", zirId)},
                  kStavkeSLGListe);
}
// `strSta` is sent as @Sta even when the caller leaves it at its empty default.
int clsSLG::NapuniListuZaOdjavu(int zlgId, int plId, int flId, const QDateTime& dtDo,
                                const UslovSLG&, const QString& strSta) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Odjavu"),
                  {par("@ZlgId", zlgId), par("@PlId", plId), par("@FlId", flId), par("@Do", dtDo),
                   par("@Sta", strSta)},
                  kStavkeSLGListe);
}
int clsSLG::NapuniListuZaKnjizaru(int zlgId, const UslovSLG& w) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Knjizaru"),
                  saUslovom(firma({par("@ZlgId", zlgId)}), w), kStavkeSLGListe);
}
int clsSLG::NapuniListuZaPorudzbenicu(int plId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Za_Porudzbenicu"), firma({par("@PlId", plId)}),
                  kStavkeSLGListe);
}
// The procedure returns just the receipt lines with a remainder above 0, by receipt date and then
// Sup_Id, so a caller can use up the oldest goods by reading from the top.
int clsSLG::NapuniListuOtvorenihStavkiPrijemnice(int zlgId, int robId) {
    return Napuni(rsLista, s("s_Stv_Lag_Lista_Otvorenih_Stavki_Prijemnice"),
                  {par("@ZlgId", zlgId), par("@RobId", robId)}, kStavkeSLGListe);
}
// Rows come by Rob_Id first and then oldest first, so each article's lines stand together. Table
// and key names become part of the SQL text and cannot be bound, which is why the procedure checks
// them against the schema; "Su_Pov" and "Zup_Id" give a subquery on Su_Pov where Zup_Id equals the
// bound `id`. An article on several lines of the document still lists its receipt lines once.
int clsSLG::NapuniListuOtvorenihStavkiPrijemniceDokumenta(int zlgId, const QString& tabela,
                                                          const QString& kljuc, int id) {
    return Napuni(
        rsLista, s("s_Stv_Lag_Lista_Otvorenih_Stavki_Prijemnice_Dokumenta"),
        {par("@ZlgId", zlgId), par("@Tabela", tabela), par("@Kljuc", kljuc), par("@Id", id)},
        kStavkeSLGListe);
}

}  // namespace zorel
