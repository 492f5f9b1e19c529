#include "sales/prijemnice/clsZak.h"

#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "ledger/knjige/IzvoriTK.h"

#include <exception>
#include "data/Tekst.h"

namespace zorel {
namespace {

QVariant idIliNullZak(int id) { return id > 0 ? QVariant(id) : QVariant(); }
QVariant datumIliNullZak(const QDateTime& d) {
    return !d.isValid() || d.date() <= QDate(1899, 12, 30) ? QVariant() : QVariant(d);
}

}  // namespace

bool clsZak::PostaviInicijalneVrednosti(bool& inostrani) {
    try {
        using modStandardneFunkcije::Uslov;
        const int godina = Sat::danas().year();
        lngRedBr = modStandardneFunkcije::DajSledeciBroj(
            s("Zu_Pri"), s("Zup_Red_Br"),
            {Uslov{s("Zup_Ino"), inostrani ? -1 : 0}, Uslov{s("Zup_Datum"), godina, true}}, true);
        lngPlId = lngFlId = lngZlgId = -1;
        lngPlIdProizvodjac = lngMagId = 0;
        strBrdok = strNapomena = s("");
        datDatum = datDatumPrijema = QDateTime(Sat::danas(), QTime(0, 0));
        dblVrednost = 0;
        blnInostrani = inostrani;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

int clsZak::Dodaj() {
    return Sql::skalar(
               modBaza::cnBaza(),
               s("INSERT INTO Zu_Pri (Kom_Id, Pl_Id, Fl_Id, Pl_Id_Proizvodjac, Zlg_Id, Mag_Id, "
                 "Zup_Red_Br, Zup_Br_Dok, Zup_Datum, Zup_Datum_Prijema, Zup_Vrednost, "
                 "Zup_Napomena, Zup_PDV, Zup_Ino) VALUES (:Kom, :Pl, :Fl, :Pro, :Zlg, :Mag, :Rb, "
                 ":Br, :Dat, :Pri, :Vr, :Nap, :Pdv, :Ino) RETURNING Zup_Id"),
               {{s("Kom"), sesija().lngKomId},
                {s("Pl"), idIliNullZak(lngPlId)},
                {s("Fl"), idIliNullZak(lngFlId)},
                {s("Pro"), idIliNullZak(lngPlIdProizvodjac)},
                {s("Zlg"), idIliNullZak(lngZlgId)},
                {s("Mag"), idIliNullZak(lngMagId)},
                {s("Rb"), lngRedBr},
                {s("Br"), strBrdok.isNull() ? s("") : strBrdok},
                {s("Dat"), datumIliNullZak(datDatum)},
                {s("Pri"), datumIliNullZak(datDatumPrijema)},
                {s("Vr"), dblVrednost},
                {s("Nap"), strNapomena.isEmpty() ? QVariant() : QVariant(strNapomena)},
                {s("Pdv"), blnPDV ? -1 : 0},
                {s("Ino"), blnInostrani ? -1 : 0}})
        .toInt();
}

int clsSak::Dodaj(int& zupId) {
    return Sql::skalar(modBaza::cnBaza(),
                       s("INSERT INTO Su_Pri (Zup_Id, Rob_Id, Por_Id, Sup_Red_Br, Sup_Kolicina, "
                         "Sup_Nab_Cen, Sup_Rabat, Sup_Neto_Cen, Sup_Prod_Cen, Sup_Vrednost) VALUES "
                         "(:Zup, :Rob, :Por, :Rb, :Kol, :Nab, :Rab, :Neto, :Prod, :Vr) "
                         "RETURNING Sup_Id"),
                       {{s("Zup"), zupId},
                        {s("Rob"), lngRobId},
                        {s("Por"), idIliNullZak(lngPorId)},
                        {s("Rb"), lngRedBr},
                        {s("Kol"), dblKolicina},
                        {s("Nab"), dblNabCen},
                        {s("Rab"), dblRabat},
                        {s("Neto"), dblNetoCen},
                        {s("Prod"), dblProdCen},
                        {s("Vr"), dblVrednost}})
        .toInt();
}

int clsSak::Izmeni(int supId) {
    const QSqlDatabase db = modBaza::cnBaza();
    // The net price from the price and rebate; a value-only line keeps its value.
    dblNetoCen = (100 - dblRabat) * dblNabCen / 100;
    if (dblKolicina != 0) dblVrednost = dblNetoCen * dblKolicina;
    Sql::izvrsi(
        db,
        s("UPDATE Su_Pri SET Rob_Id = :Rob, Por_Id = :Por, Sup_Red_Br = :Rb, "
          "Sup_Kolicina = :Kol, Sup_Nab_Cen = :Nab, Sup_Rabat = :Rab, Sup_Neto_Cen = :Neto, "
          "Sup_Prod_Cen = :Prod, Sup_Vrednost = :Vr WHERE Sup_Id = :Id"),
        {{s("Rob"), lngRobId},
         {s("Por"), idIliNullZak(lngPorId)},
         {s("Rb"), lngRedBr},
         {s("Kol"), dblKolicina},
         {s("Nab"), dblNabCen},
         {s("Rab"), dblRabat},
         {s("Neto"), dblNetoCen},
         {s("Prod"), dblProdCen},
         {s("Vr"), dblVrednost},
         {s("Id"), supId}});
    Sql::izvrsi(db,
                s("UPDATE Zu_Pri SET Zup_Vrednost = (SELECT COALESCE(SUM(Sup_Vrednost), 0) FROM "
                  "Su_Pri s WHERE s.Zup_Id = Zu_Pri.Zup_Id) WHERE Zup_Id = (SELECT Zup_Id FROM "
                  "Su_Pri WHERE Sup_Id = :Id)"),
                {{s("Id"), supId}});
    return supId;
}

void clsSak::NapuniListu(int zupId) {
    rsLista = Sql::upit(modBaza::cnBaza(),
                        s("SELECT s.*, r.Rob_NAZIV AS Rob_Naziv, j.Jm_Oznaka FROM Su_Pri s "
                          "JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Jedinice_Mere j ON "
                          "j.Jm_Id = r.Jm_Id WHERE s.Zup_Id = :Id ORDER BY s.Sup_Red_Br, s.Sup_Id"),
                        {{s("Id"), zupId}});
}

namespace sales::prijemnice {

// The trade book's row of a goods receipt of the store, on its date, charged with its lines'
// selling value.
void registrujIzvorTK() {
    IzvoriTK::registruj(10, [](const IzvoriTK::Opcije&) -> QString {
        using IzvoriTK::tekst;
        return s("SELECT 0 AS Tk_Id, z.Zup_Id AS Id, z.Zup_Datum AS Datum, 'PRI br. ' || ") +
               tekst(s("z.Zup_Red_Br")) + s(" || ', Br.dok. ' || ") + tekst(s("z.Zup_Br_Dok")) +
               s(" || ', ' || ") + tekst(s("pl.Pl_Naziv")) + s(" || ', ' || ") +
               tekst(s("m.MES_NAZIV")) +
               s(" AS Opis, SUM(COALESCE(st.Sup_Kolicina, 0) * COALESCE(st.Sup_Prod_Cen, 0)) AS "
                 "Zaduzenje, 0 AS Razduzenje, NULL AS Datum_Uplate, NULL AS Iznos_Uplate, "
                 "z.Zup_Datum AS Datum_Sort FROM Zu_Pri z JOIN Su_Pri st ON st.Zup_Id = z.Zup_Id "
                 "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN Mesta m ON m.Mes_Id = "
                 "pl.Mes_Id WHERE z.Zlg_Id = :ZlgId AND z.Zup_Datum >= :GodOd AND z.Zup_Datum < "
                 ":GodDo GROUP BY z.Zup_Id, z.Zup_Datum, z.Zup_Red_Br, z.Zup_Br_Dok, pl.Pl_Naziv, "
                 "m.MES_NAZIV");
    });
}

void registrujKopijuPrenosnice();

void Registruj() {
    registrujKopijuPrenosnice();
    Shema::registruj({QStringLiteral("sales.prijemnice"),
                      65,
                      QStringLiteral(":/sales/prijemnice/schema.sql"),
                      {}});
    registrujIzvorTK();
}

}  // namespace sales::prijemnice
}  // namespace zorel
