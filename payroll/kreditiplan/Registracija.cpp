#include "payroll/kreditiplan/Registracija.h"

#include "core/Zaokruzi.h"
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/OtvoreneStavke.h"
#include "ledger/knjizenje/KnjizneVrednosti.h"
#include "masterdata/placanja/CiljeviUplata.h"
#include "payroll/kreditiplan/F_Krediti_Det.h"
#include "payroll/kreditiplan/F_Krediti_List.h"
#include "payroll/kreditiplan/F_Krediti_Sel.h"
#include "payroll/kreditiplan/F_Rate_Izbor.h"
#include "payroll/kreditiplan/Kredit.h"

namespace zorel::payroll {
namespace {

// The loan on its creditor's card, a credit of its value ("KRE"); each instalment on its user's
// card, a debit of its total in dinars (a foreign loan's total through the loan's rate), due on
// its date ("RATA").
QString karticaKredita() {
    return s("SELECT k.Kom_Id, k.Pl_Id_Kreditor AS Pl_Id, NULL AS Fl_Id, k.Kre_Datum AS Datum, "
             "k.Kre_Datum AS Datum_Knjizenja, NULL AS Datum_Valute, 'KRE' AS Opis, k.Kre_Red_Br "
             "AS Red_Br, k.Kre_Partija AS Br_Dok, '' AS Lager, ") +
           IzvoriPlKartice::strane(s("k.Kre_Vrednost"), true, "Duguje", "Potrazuje") +
           s(", k.Kre_Id AS Id, '' AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS Duguje_Dev, 0 "
             "AS Potrazuje_Dev FROM Krediti k");
}

QString karticaRata() {
    return s("SELECT k.Kom_Id, k.Pl_Id_Korisnik AS Pl_Id, k.Fl_Id_Korisnik AS Fl_Id, "
             "r.Rata_Datum AS Datum, r.Rata_Datum AS Datum_Knjizenja, r.Rata_Datum AS "
             "Datum_Valute, 'RATA' AS Opis, r.Rata_Red_Br AS Red_Br, k.Kre_Partija AS Br_Dok, '' "
             "AS Lager, ") +
           IzvoriPlKartice::strane(s("(r.Rata_Iznos + r.Rata_Iznos_U_Devizi * k.Kre_Kurs)"), false,
                                   "Duguje", "Potrazuje") +
           s(", r.Rata_Id AS Id, r.Rata_Napomena AS Napomena, NULL AS Val_Id, NULL AS Kurs, 0 AS "
             "Duguje_Dev, 0 AS Potrazuje_Dev FROM Rate r JOIN Krediti k ON k.Kre_Id = r.Kre_Id");
}

// "IZNOS": the loan's value in dinars to the cent, on its creditor and its natural-person user,
// one row, so that every scheme line books the same figure.
KnjizneVrednosti::Vrednosti knjizneVrednostiKredita(const QSqlDatabase& db, int kreId) {
    KnjizneVrednosti::Vrednosti v;
    RecordSet k = Sql::upit(
        db,
        s("SELECT Pl_Id_Kreditor, Fl_Id_Korisnik, Kre_Vrednost FROM Krediti WHERE Kre_Id = :Id"),
        {{s("Id"), kreId}});
    if (k.Eof()) return v;
    KnjizneVrednosti::dodaj(v,
                            {.element = s("IZNOS"),
                             .vrednost = ZaokruziNaParno(k.value(s("Kre_Vrednost")).toDouble(), 2),
                             .plId = k.value(s("Pl_Id_Kreditor")).toInt(),
                             .flId = k.value(s("Fl_Id_Korisnik")).toInt()});
    return v;
}

// The rebuilt instalments keep their ids: the server's identity goes on past them.
void semeKreditnihPlanova(const QSqlDatabase& db, int verzija) {
    if (verzija == 2) Dijalekt::uskladiIdentitet(db, s("Rate"), s("Rata_Id"));
}

}  // namespace

void registrujKreditnePlanove() {
    // After the loan types.
    Shema::registruj({s("payroll.kreditiplan"), 99, s(":/payroll/kreditiplan/schema.sql"),
                      semeKreditnihPlanova});
    registrujProcedureKreditnihPlanova();
    // Booked under "KRE", closed by payment links.
    dokumenti::registruj({.kod = s("KRE"),
                          .knjizneVrednosti = knjizneVrednostiKredita,
                          .ciljUplate = CiljeviUplata::Cilj{s("Kre"),
                                                            s("Krediti"),
                                                            s("Kre_Id"),
                                                            s("Kre_Red_Br"),
                                                            s("Kre_Datum"),
                                                            s("Kre_Kurs"),
                                                            {},
                                                            {.flId = s("Fl_Id_Korisnik")}},
                          .deklaracija = opisKredita()});
    IzvoriPlKartice::registruj(s("Krediti"),
                               {karticaKredita(), IzvoriPlKartice::Strana::Dobavljac});
    IzvoriPlKartice::registruj(s("Rate_Kredita"), {karticaRata(), IzvoriPlKartice::Strana::Kupac});
    // Payment links close both: each is an open item of the side its card line is on.
    const auto stavke = [](QString (*kartica)(), bool kupac) {
        return [kartica, kupac](const QSqlDatabase&, bool strana) {
            return strana == kupac ? s("SELECT k.*, 0 AS Pred FROM (") + kartica() + s(") k")
                                   : QString();
        };
    };
    OtvoreneStavke::registrujVanKartice({s("Kre"), s("KRE"), stavke(karticaKredita, false), true});
    OtvoreneStavke::registrujVanKartice({s("Rata"), s("RATA"), stavke(karticaRata, true), true});
    modMetod::registruj(s("F_Rate_Izbor"), {[]() -> QObject* { return new F_Rate_Izbor; }, {}});
    const QStringList show{s("Show")};
    modMetod::registruj(s("F_Krediti_List"),
                        {[]() -> QObject* { return new F_Krediti_List; }, show});
    modMetod::registruj(s("F_Krediti_Det"), {[]() -> QObject* { return new F_Krediti_Det; }, show});
    modMetod::registruj(s("F_Krediti_Sel"), {[]() -> QObject* { return new F_Krediti_Sel; }, show});
}

}  // namespace zorel::payroll
