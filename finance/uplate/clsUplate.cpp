/*
 * Runs the payment link procedures through dba_ and keeps their rows in five public sets, grouped
 * by use. Methods that fill the same set replace each other's rows, so a caller has to finish with
 * one list before asking for the next of its group. The methods that change a link touch none of
 * the sets, and a list already read does not show the change until it is read again.
 * IzlistajDugovanja builds its own query from the filters given and puts its rows in rsLista as
 * well.
 */
#include "finance/uplate/clsUplate.h"

#include "core/Parametri.h"
#include "core/modBaza.h"
#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

const QString kIzvorUplate = QStringLiteral("BUS.Uplate");

using parametri::broj;
using parametri::ceo;
using parametri::datum;
using parametri::logicki;

using parametri::firma;

}  // namespace

clsUplate::clsUplate() = default;

// A set added to the class has to be added to this array too, or it will not be closed here with
// the others.
clsUplate::~clsUplate() {
    for (RecordSet* rs : {&rsLista, &rsJedna, &rsIOS, &rsIOSIzbor, &rsDospeca})
        modStandardneFunkcije::ZatvoriRs(*rs);
}

// Fills rsLista, the set that the lists by statement line, cash line, document and partner card
// also use.
void clsUplate::IzlistajUplateDobavljacaZaKursneRazlike(int zurId) {
    rsLista =
        dba_.RunSPReturnRS(s("s_Uplate_Dobavljaca_Za_Kursne_Razlike"), {ceo("@ZurId", zurId)});
}
void clsUplate::IzlistajUplateKupcaZaKursneRazlike(int zirId) {
    rsLista = dba_.RunSPReturnRS(s("s_Uplate_Kupca_Za_Kursne_Razlike"), {ceo("@ZirId", zirId)});
}
// Two separate date ranges go to the procedure, od to doDat and odValute to doValute. The rows
// land in rsIOS, which the open item statements of both sides share.
void clsUplate::IzlistajKursneRazlikeDobavljaca(int plId, const QDateTime& od,
                                                const QDateTime& doDat, const QDateTime& odValute,
                                                const QDateTime& doValute) {
    rsIOS = dba_.RunSPReturnRS(s("s_Uplate_Kursne_Razlike_Dobavljaca"),
                               {firma(), ceo("@PlId", plId), datum("@Od", od), datum("@Do", doDat),
                                datum("@OdValute", odValute), datum("@DoValute", doValute)});
}
// Takes the same parameters as the supplier's list and fills the same set, so only one of the two
// can be held at a time.
void clsUplate::IzlistajKursneRazlikeKupca(int plId, const QDateTime& od, const QDateTime& doDat,
                                           const QDateTime& odValute, const QDateTime& doValute) {
    rsIOS = dba_.RunSPReturnRS(s("s_Uplate_Kursne_Razlike_Kupca"),
                               {firma(), ceo("@PlId", plId), datum("@Od", od), datum("@Do", doDat),
                                datum("@OdValute", odValute), datum("@DoValute", doValute)});
}
// The single date is passed as "@Do", the upper end of the period; there is no lower one.
void clsUplate::IzlistajIosDobavljaca(int plId, const QDateTime& d, bool predracuni) {
    rsIOS = dba_.RunSPReturnRS(
        s("s_Uplate_Ios_Dobavljaca"),
        {firma(), ceo("@PlId", plId), logicki("@Predracuni", predracuni), datum("@Do", d)});
}
void clsUplate::IzlistajIosKupca(int plId, const QDateTime& d) {
    rsIOS =
        dba_.RunSPReturnRS(s("s_Uplate_Ios_Kupca"), {firma(), ceo("@PlId", plId), datum("@Do", d)});
}
// The due lists all fill rsDospeca, whichever side or currency they are for.
void clsUplate::IzlistajDospecaDobavljaca(int korId) {
    rsDospeca = dba_.RunSPReturnRS(s("s_Uplate_Dospeca_Dobavljaca"),
                                   {firma(), ceo("@KorIdOdgLice", korId)});
}
void clsUplate::IzlistajDospecaKupca(bool predracuni, int plId, int srId, bool status) {
    rsDospeca =
        dba_.RunSPReturnRS(s("s_Uplate_Dospeca_Kupaca"),
                           {firma(), logicki("@UkljucitiPredracune", predracuni),
                            ceo("@PlId", plId), ceo("@SrId", srId), logicki("@Status", status)});
}
void clsUplate::IzlistajDospecaPoValutama(const QDateTime& od, const QDateTime& doDat,
                                          int interval) {
    rsDospeca = dba_.RunSPReturnRS(
        s("s_Uplate_Dospeca_Kupaca_Po_Valutama"),
        {firma(), datum("@Od", od), datum("@Do", doDat), ceo("@Interval", interval)});
}
void clsUplate::IzlistajDospecaInoDobavljaca() {
    rsDospeca = dba_.RunSPReturnRS(s("s_Uplate_Dospeca_Ino_Dobavljaca"), {firma()});
}
void clsUplate::IzlistajDospecaInoKupca(bool) {
    rsDospeca = dba_.RunSPReturnRS(s("s_Uplate_Dospeca_Ino_Kupaca"), {firma()});
}
// The lists to choose from go to rsIOSIzbor, apart from rsIOS, so making a choice does not disturb
// a statement that is being shown.
void clsUplate::IzlistajIosInoDobavljacaIzbor(int plId, int flId, int sizId) {
    rsIOSIzbor =
        dba_.RunSPReturnRS(s("s_Uplate_Ios_Ino_Dobavljaca_Izbor"),
                           {firma(), ceo("@PlId", plId), ceo("@FlId", flId), ceo("@SizId", sizId)});
}
void clsUplate::IzlistajIosInoKupcaIzbor(int plId, int flId, int sizId) {
    rsIOSIzbor =
        dba_.RunSPReturnRS(s("s_Uplate_Ios_Ino_Kupca_Izbor"),
                           {firma(), ceo("@PlId", plId), ceo("@FlId", flId), ceo("@SizId", sizId)});
}
// Takes a cash line beside the statement line, as a link may come from either; the foreign lists
// take only a statement line.
void clsUplate::IzlistajIosDobavljacaIzbor(int plId, int flId, int sizId, int sblgId) {
    rsIOSIzbor = dba_.RunSPReturnRS(s("s_Uplate_Ios_Dobavljaca_Izbor"),
                                    {firma(), ceo("@PlId", plId), ceo("@FlId", flId),
                                     ceo("@SizId", sizId), ceo("@SblgId", sblgId)});
}
void clsUplate::IzlistajIosKupcaIzbor(int plId, int flId, int sizId, int sblgId) {
    rsIOSIzbor = dba_.RunSPReturnRS(s("s_Uplate_Ios_Kupca_Izbor"),
                                    {firma(), ceo("@PlId", plId), ceo("@FlId", flId),
                                     ceo("@SizId", sizId), ceo("@SblgId", sblgId)});
}
void clsUplate::IzlistajPoIzvodu(int sizId) {
    rsLista = dba_.RunSPReturnRS(s("s_Uplate_Lista_Po_Izvodu"), {ceo("@SizId", sizId)});
}
void clsUplate::IzlistajPoBlagajni(int sblgId) {
    rsLista = dba_.RunSPReturnRS(s("s_Uplate_Lista_Po_Blagajni"), {ceo("@SblgId", sblgId)});
}
// Ids left at 0 are sent as well, and the procedure skips them. Several may be set: zurId 12 with
// rataId 5 lists the links of either document.
void clsUplate::IzlistajPoRacunu(const RacuniUplate& r) {
    rsLista = dba_.RunSPReturnRS(
        s("s_Uplate_Lista_Po_Racunu"),
        {ceo("@ZurId", r.zurId), ceo("@PisId", r.pisId), ceo("@ZirId", r.zirId),
         ceo("@ZuprId", r.zuprId), ceo("@ZiprId", r.ziprId), ceo("@ZuaId", r.zuaId),
         ceo("@ZiaId", r.ziaId), ceo("@ZimId", r.zimId), ceo("@KreId", r.kreId),
         ceo("@RataId", r.rataId), ceo("@ZokId", r.zokId), ceo("@ZatvId", r.zatvId)});
}
void clsUplate::IzlistajPoKartici(int plId, int flId) {
    rsLista = dba_.RunSPReturnRS(s("s_Uplate_Lista_Po_Kartici"),
                                 {firma(), ceo("@PlId", plId), ceo("@FlId", flId)});
}
// Uses rsJedna, so looking at one link leaves the list it was picked from in place.
void clsUplate::Vidi(int uplId) {
    rsJedna = dba_.RunSPReturnRS(s("s_Uplate_Vidi"), {ceo("@UplId", uplId)});
}

// An exception does not leave this method: it is reported and becomes 0, so the caller has to test
// the id before using it.
int clsUplate::Dodaj(int sizId, int sblgId, const DokumentUplate& d, double duguje,
                     double potrazuje, bool glavnica, bool kamata) {
    try {
        // Parameters go by name, and the procedure looks up these same names. A new kind of
        // document needs its id here, in Premesti and in the column table of the procedures,
        // otherwise it is not stored.
        return dba_.RunSPReturnInteger(
            s("s_Uplate_Dodaj"),
            {ceo("@SizId", sizId), ceo("@SblgId", sblgId), ceo("@ZurId", d.zurId),
             ceo("@ZirId", d.zirId), ceo("@PisId", d.pisId), ceo("@ZuprId", d.zuprId),
             ceo("@ZiprId", d.ziprId), ceo("@PazId", d.pazId), ceo("@ZuaId", d.zuaId),
             ceo("@ZiaId", d.ziaId), ceo("@ZimId", d.zimId), ceo("@RataId", d.rataId),
             ceo("@KreId", d.kreId), ceo("@ZokId", d.zokId), ceo("@ZatvId", d.zatvId),
             broj("@Duguje", duguje), broj("@Potrazuje", potrazuje), logicki("@Glavnica", glavnica),
             logicki("@Kamata", kamata)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, kIzvorUplate, s("Dodaj"));
        return 0;
    }
}

// Takes the link's new amounts, not the change: raising a link from 300 to 450 means passing 450,
// and the procedure works out the growth of 150 itself.
bool clsUplate::Izmeni(int uplId, double duguje, double potrazuje) {
    return dba_.RunSP(s("s_Uplate_Izmeni"), {ceo("@UplId", uplId), broj("@Duguje", duguje),
                                             broj("@Potrazuje", potrazuje)});
}

// All thirteen ids are sent, zeros included, because the procedure rewrites every document column;
// that is how the link lets go of the document it paid before.
bool clsUplate::Premesti(int uplId, const DokumentUplate& d) {
    return dba_.RunSP(s("s_Uplate_Premesti"),
                      {ceo("@UplId", uplId), ceo("@ZurId", d.zurId), ceo("@ZirId", d.zirId),
                       ceo("@PisId", d.pisId), ceo("@ZuprId", d.zuprId), ceo("@ZiprId", d.ziprId),
                       ceo("@PazId", d.pazId), ceo("@ZuaId", d.zuaId), ceo("@ZiaId", d.ziaId),
                       ceo("@ZimId", d.zimId), ceo("@RataId", d.rataId), ceo("@KreId", d.kreId),
                       ceo("@ZokId", d.zokId), ceo("@ZatvId", d.zatvId)});
}

bool clsUplate::Brisi(int uplId) { return dba_.RunSP(s("s_Uplate_Brisi"), {ceo("@UplId", uplId)}); }

// Builds the condition and its bound values side by side: each filter adds its text to uslov and
// its value to v under the same name, so the two must change together.
void clsUplate::IzlistajDugovanja(const QDateTime& od, const QDateTime& doDat, int redBrOd,
                                  int redBrDo) {
    try {
        QString uslov = s("z.Kom_Id = :KomId");
        Sql::Vezivanja v{{s("KomId"), sesija().lngKomId}};
        // 30 December 1899 is day zero of OLE dates, so that day and earlier ones count as no date
        // given. Both date bounds are inclusive.
        if (od.isValid() && od.date() > QDate(1899, 12, 30)) {
            uslov += s(" AND z.Zir_Datum >= :Od");
            v.push_back({s("Od"), od});
        }
        if (doDat.isValid() && doDat.date() > QDate(1899, 12, 30)) {
            uslov += s(" AND z.Zir_Datum <= :Do");
            v.push_back({s("Do"), doDat});
        }
        // The ordinal bounds are exclusive: 10 and 20 list the invoices 11 to 19. With 0 the bound
        // is left out.
        if (redBrOd != 0) {
            uslov += s(" AND z.Zir_Red_Br > :RbOd");
            v.push_back({s("RbOd"), redBrOd});
        }
        if (redBrDo != 0) {
            uslov += s(" AND z.Zir_Red_Br < :RbDo");
            v.push_back({s("RbDo"), redBrDo});
        }
        // The item name and the number of lines come from subqueries, not from a join: joining an
        // invoice of three lines would count a payment of 100 as 300. The LEFT JOIN keeps invoices
        // that have no payment, with a sum of 0. ABS lets overpaid invoices through too: a value
        // of 1000 is listed with 999.98 or 1000.50 paid, but not with 1000 paid.
        rsLista =
            Sql::upit(
                modBaza::cnBaza(),
                s("SELECT p.Pl_Naziv, z.Zir_Id, z.Zir_Red_Br, z.Zir_Vrednost, z.Zir_Porez, "
                  "z.Zir_Datum, SUM(COALESCE(u.Upl_Potrazuje, 0)) AS Uplaceno, z.Zir_Valuta, "
                  "(SELECT r.Rob_NAZIV FROM Si_Rac si JOIN Roba r ON r.Rob_Id = si.Rob_Id "
                  "WHERE si.Zir_Id = z.Zir_Id ORDER BY si.Sir_Id LIMIT 1) AS Rob_Naziv, "
                  "(SELECT COUNT(*) FROM Si_Rac si WHERE si.Zir_Id = z.Zir_Id) AS Rob_Broj "
                  "FROM Zi_Rac z LEFT JOIN Uplate u ON u.Zir_Id = z.Zir_Id "
                  "LEFT JOIN Pravna_Lica p ON p.Pl_Id = z.Pl_Id WHERE ") +
                    uslov +
                    s(" GROUP BY p.Pl_Naziv, z.Zir_Id, z.Zir_Red_Br, z.Zir_Vrednost, z.Zir_Porez, "
                      "z.Zir_Datum, z.Zir_Valuta "
                      "HAVING ABS(COALESCE(z.Zir_Vrednost, 0) - SUM(COALESCE(u.Upl_Potrazuje, 0))) "
                      "> 0.01 ORDER BY p.Pl_Naziv, z.Zir_Red_Br"),
                v)
                .Clone();
    } catch (const std::exception&) {
        // The user gets a general message and the exception goes no further, so the caller learns
        // nothing of the failure from the call itself.
        modOpsti::PrikaziGresku(s("Dugovanja kupaca"), s("Gre{ka pri osve`avanju."));
    }
}

}  // namespace zorel
