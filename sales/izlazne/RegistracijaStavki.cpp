// The outgoing invoice lines: their procedures, the stock choosers' line adder and the lines
// of "IR" for the document-type lists.
#include "core/modMetod.h"
#include "data/Sql.h"
#include "sales/izlazne/clsSir.h"
#include "stock/dokumenti/StavkeDokumenta.h"
#include "stock/izbor/VisestrukiIzbor.h"

#include <QMetaObject>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

namespace zorel::sales::izlazne {
namespace {

// Adapter that lets the stock choosers work on invoice lines through clsSir. It holds no state:
// each call that needs a clsSir makes its own, so nothing carries over from one line to the next
// and one shared instance can serve every chooser.
class IzlazniRacun final : public VisestrukiIzbor::IzlazniRacun {
  public:
    bool RobaVecPostojiNaRacunu(int zirId, int robId) override {
        return clsSir().RobaVecPostojiNaRacunu(zirId, robId);
    }
    double DajRabatSaKomisioneOtpremnice(int zlgId, int robId) override {
        return clsSir().DajRabatSaKomisioneOtpremnice(zlgId, robId);
    }
    // Gives -1 when the initial values cannot be set; otherwise the result is that of
    // clsSir::Dodaj.
    int Dodaj(const VisestrukiIzbor::StavkaRacuna& st) override {
        clsSir sir;
        sir.lngZirId = st.lngZirId;
        if (!sir.PostaviInicijalneVrednosti(st.lngZirId)) return -1;
        // Comes after the initial values so that the chooser's own figures have the last word.
        postavi(sir, st);
        return sir.Dodaj(st.lngZirId);
    }
    bool Izmeni(int sirId, const VisestrukiIzbor::StavkaRacuna& st) override {
        clsSir sir;
        // The stored line is loaded first because postavi replaces only six fields; what else the
        // load has set goes to Izmeni unchanged.
        if (!sir.PostaviSvojstva(sirId)) return false;
        postavi(sir, st);
        // Izmeni returns an id, and only the same id counts as success.
        return sir.Izmeni(sirId) == sirId;
    }
    // The open invoice register reloads its lines.
    void JavniPozic() override {
        // With no such form open nothing happens. The call goes by name through Qt's meta-object,
        // so renaming JavniPozic in the form would still compile here but stop the reload; the
        // direct connection runs it before this method returns.
        if (QWidget* w = modMetod::OtvorenaForma(QStringLiteral("F_Ir_Lista")))
            QMetaObject::invokeMethod(w, "JavniPozic", Qt::DirectConnection);
    }

  private:
    // Shared by Dodaj and Izmeni. The invoice id is not copied: Dodaj sets it itself, and Izmeni
    // keeps the loaded one.
    static void postavi(clsSir& sir, const VisestrukiIzbor::StavkaRacuna& st) {
        sir.lngRobId = st.lngRobId;
        // A rate id of 0 or below becomes -1, the one value used here for a line without a rate.
        sir.lngPorId = st.lngPorId > 0 ? st.lngPorId : -1;
        sir.dblCena = st.dblCena;
        sir.dblKolicina = st.dblKolicina;
        sir.dblProsCen = st.dblProsCen;
        sir.dblRabat = st.dblRabat;
    }
};

// The invoice's lines; a firm above 0 narrows them to its invoice.
RecordSet stavke(const QSqlDatabase& db, int komId, int zirId) {
    // The firm's condition and its binding hang on the same test, komId > 0, so the statement and
    // its bound values must change together.
    return Sql::upit(db,
                     s("SELECT r.Rob_Sifra AS Sifra, 0.0 AS Kol_Ul, s.Sir_Kolicina AS Kol_Izl, "
                       "s.Sir_Pros_Cen AS Pros_Cena, s.Sir_Cena AS Prod_Cena FROM Si_Rac s "
                       "JOIN Zi_Rac z ON z.Zir_Id = s.Zir_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
                       "WHERE z.Zir_Id = :ZirId") +
                         (komId > 0 ? s(" AND z.Kom_Id = :KomId") : QString()) +
                         s(" ORDER BY s.Sir_Red_Br, s.Sir_Id"),
                     komId > 0 ? Sql::Vezivanja{{s("ZirId"), zirId}, {s("KomId"), komId}}
                               : Sql::Vezivanja{{s("ZirId"), zirId}});
}

// One row per invoice of the location and tax rate of its lines, from od's day through
// doDatuma's.
RecordSet poStopama(const QSqlDatabase& db, int komId, int zlgId, const QDateTime& od,
                    const QDateTime& doDatuma) {
    // The end is exclusive at the start of the next day: from 1 March 15:30 to 31 March 09:00
    // takes 1 March 00:00 up to but not including 1 April 00:00. Quantity 2 at price 100, rebate
    // 10 and average 70 gives 180 without tax, cost 140 and RuC 40. Lines without a rate stay in
    // through the LEFT JOIN and show rate 0; two rates of equal percentage keep separate rows.
    return Sql::upit(db,
                     s("SELECT z.Zir_Datum AS Datum, z.Zir_Br_Dok AS Osnov, "
                       "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS Nabavna_Vrednost, "
                       "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) - "
                       "SUM(s.Sir_Kolicina * s.Sir_Pros_Cen) AS RuC, "
                       "SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - s.Sir_Rabat) / 100) AS "
                       "Prodajna_Vrednost_Bez_PDV, COALESCE(p.Por_Stopa, 0) AS Poreska_Stopa, "
                       "SUM(s.Sir_Porez) AS Iznos_Poreza, SUM(s.Sir_Vrednost) AS Prodajna_Vrednost "
                       "FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id "
                       "LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id "
                       "WHERE z.Kom_Id = :KomId AND z.Zlg_Id = :ZlgId AND z.Zir_Datum >= :Od AND "
                       "z.Zir_Datum < :Posle "
                       "GROUP BY z.Zir_Id, z.Zir_Datum, z.Zir_Br_Dok, s.Por_Id, p.Por_Stopa "
                       "ORDER BY z.Zir_Datum, z.Zir_Id, COALESCE(p.Por_Stopa, 0)"),
                     {{s("KomId"), komId},
                      {s("ZlgId"), zlgId},
                      {s("Od"), od.date().startOfDay()},
                      {s("Posle"), doDatuma.date().addDays(1).startOfDay()}});
}

}  // namespace

void registrujProcedureStavki();

void registrujStavke() {
    registrujProcedureStavki();
    VisestrukiIzbor::registrujIzlazniRacun(std::make_shared<IzlazniRacun>());
}

StavkeDokumenta::Izvor stavkeRacuna() { return {.stavke = stavke, .poStopama = poStopama}; }

}  // namespace zorel::sales::izlazne
