// The balance sheet, the income statement and their broker layouts (clsStampa, dialogs answered,
// the viewer stood in for): a year of 500,000 journal lines on 2,000 accounts spread over every
// account class, against the same balances read raw in one grouped query per column (eight
// for the four statements). The median of three runs (goal: within 2 times). The answers are
// checked against the prefix balance query, one call per prefix, as the statements' lines
// name them; its time is printed beside.
#include "bench/payroll/Bilansi.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Izbori.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "ledger/konta/clsKonta.h"
#include "payroll/clsStampa.h"
#include "payroll/stampa/Bilansi.h"
#include "ui/report/OkvirStampe.h"

#include <cmath>
#include <cstdio>

namespace zorel {

// The statement's lines without dialogs, for the check of the answers.
class clsStampaBilansi {
  public:
    static RecordSet napravi(const bilansi::Obrazac& o, int godina) {
        return clsStampa().NapraviBilans(o, QDate(godina, 1, 1).startOfDay(),
                                         QDate(godina, 12, 31).startOfDay(), false, true);
    }
};

}  // namespace zorel

namespace zorel::bench {
namespace {

const int gStavkiBilansa = velicina(500000, 5000);
const int gKontaBilansa = velicina(2000, 200);
constexpr int kKrugovaBilansa = 3, kGodinaBilansa = 2025;

// Accounts of four digits spread over the classes 0 to 9.
std::vector<int> kontaBilansa(const QSqlDatabase& db) {
    std::vector<int> r;
    Transakcija t(db);
    for (int i = 0; i < gKontaBilansa; ++i) {
        const QString broj = QString::number(i * 10000 / gKontaBilansa).rightJustified(4, u'0');
        r.push_back(Sql::skalar(db,
                                s("INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv, Kon_Aktivan, "
                                  "Kon_Pasivan, Kon_PLFL_Analitika) VALUES (1, :b, :b, 0, 0, 0) "
                                  "RETURNING Kon_Id"),
                                {{s("b"), broj}})
                        .toInt());
    }
    t.Potvrdi();
    return r;
}

// The raw side: the balances of every account of one column, grouped in one query.
QString sirovoBilansa(bool ps, bool bezZG) {
    QString sql =
        s("SELECT k.Kon_Konto, SUM(COALESCE(s.Skn_Duguje, 0) - COALESCE(s.Skn_Potrazuje, "
          "0)) FROM Stv_Kn s JOIN Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Konta k ON "
          "k.Kon_Id = s.Kon_Id WHERE z.Kom_Id = 1 AND k.Kom_Id = 1 AND z.Zkn_Dat_Dok >= "
          ":od AND z.Zkn_Dat_Dok < :do");
    if (ps) sql += s(" AND z.Dok_Id = 1");
    if (bezZG)
        sql +=
            s(" AND (z.Dok_Id IS NULL OR z.Dok_Id <> (SELECT MIN(Dok_Id) FROM Dokument WHERE "
              "Dok_Oznaka = 'ZG'))");
    return sql + s(" GROUP BY k.Kon_Konto");
}

class OdgovoriBilansa : public izbori::Prikaz {
  public:
    void prikazi(izbori::Dana& d) override {
        d.dtOd = QDate(kGodinaBilansa, 1, 1).startOfDay();
        d.dtDo = QDate(kGodinaBilansa, 12, 31).startOfDay();
        d.blnIzbor = true;
    }
    void prikazi(izbori::Opcije& o) override { o.lngOpcija = 1; }
    void prikazi(izbori::Godine&) override {}
    void prikazi(izbori::Broj&) override {}
    void prikazi(izbori::OpcijeChk&) override {}
    void prikazi(izbori::Fajla&) override {}
    void prikazi(izbori::FajlaNovog&) override {}
};

// The full-amounts question answered "Ne"; any other message counted.
class PorukeBilansa : public BrojacPoruka {
  public:
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override {
        if (tekst == s("@elite li pune iznose ?")) {
            ++pitanja;
            return modOpsti::IzlazNe;
        }
        return BrojacPoruka::poruka(tip, ikona, naslov, tekst);
    }
    int pitanja = 0;
};

// Every account line of the statement in full amounts against the prefix query, one call per
// prefix; the lines that differ by more than half a cent, and the seconds the calls took.
int razlikeBilansa(const bilansi::Obrazac& o, double& sekundiPoPrefiksu) {
    const RecordSet rs = clsStampaBilansi::napravi(o, kGodinaBilansa);
    RecordSet c = rs.Clone();
    clsKonta k;
    QElapsedTimer tm;
    tm.start();
    int razlika = 0;
    c.MoveFirst();
    for (const bilansi::RedBilansa& r : o.redovi) {
        const QStringList d = QString::fromLatin1(r.iznos).split(u' ', Qt::SkipEmptyParts);
        if (!d.isEmpty() && d[0] == u"konta") {
            for (const bool ps : {false, true}) {
                double z = 0;
                int znak = 1;
                for (int i = 1; i < d.size(); ++i)
                    if (d[i] == u"+" || d[i] == u"-")
                        znak = d[i] == u"+" ? 1 : -1;
                    else
                        z += znak * k.DajVrednostKontaPoPrefiksu(
                                        d[i], kGodinaBilansa,
                                        QDate(kGodinaBilansa, 1, 1).startOfDay(),
                                        QDate(kGodinaBilansa, 12, 31).startOfDay(), ps, o.bezZG);
                const double stampano = c.value(ps ? s("Iznos_PG") : s("Iznos_TG")).toDouble();
                if (std::fabs(std::max(z, 0.0) - stampano) > 0.005) {
                    if (razlika < 3)
                        std::fprintf(stderr, "%s AOP %s: %.2f / %.2f\n", o.clan, r.aop, stampano,
                                     std::max(z, 0.0));
                    ++razlika;
                }
            }
        }
        c.MoveNext();
    }
    sekundiPoPrefiksu = sekundi(tm);
    return razlika;
}

}  // namespace

bool meriBilanse(const Motor& m) {
    PorukeBilansa poruke;
    QSqlDatabase db = otvoriGlavnu(m, "bilansi");
    sesija().lngKomId = 1;
    GenerisiGodinu(db, gStavkiBilansa, kontaBilansa(db), kGodinaBilansa);
    analiziraj(db);
    OdgovoriBilansa odgovori;
    izbori::Prikaz* pre = izbori::postaviPrikaz(&odgovori);
    int predato = 0;
    okvirStampe::postaviPredaju([&](auto, bool) { ++predato; });
    const Sql::Vezivanja v{{s("od"), QDate(kGodinaBilansa, 1, 1).startOfDay()},
                           {s("do"), QDate(kGodinaBilansa + 1, 1, 1).startOfDay()}};
    std::vector<double> program, sirovo;
    int sirovihRedova = 0;
    for (int k = 0; k < kKrugovaBilansa; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsStampa st;
        st.Odstampaj_Bilans_Stanja();
        st.Odstampaj_Bilans_Stanja_Za_Brokere();
        st.Odstampaj_Bilans_Uspeha();
        st.Odstampaj_Bilans_Uspeha_Za_Brokere();
        program.push_back(sekundi(tm));
        tm.restart();
        sirovihRedova = 0;
        for (const bool bezZG : {false, false, true, true})
            for (const bool ps : {false, true})
                sirovihRedova += sirovUpit(db, sirovoBilansa(ps, bezZG), v);
        sirovo.push_back(sekundi(tm));
    }
    okvirStampe::postaviPredaju({});
    izbori::postaviPrikaz(pre);
    double poPrefiksu = 0, ukupnoPoPrefiksu = 0;
    int razlika = 0;
    for (const bilansi::Obrazac* o : {&bilansi::kBilansStanja, &bilansi::kBilansStanjaZaBrokere,
                                      &bilansi::kBilansUspeha, &bilansi::kBilansUspehaZaBrokere}) {
        razlika += razlikeBilansa(*o, poPrefiksu);
        ukupnoPoPrefiksu += poPrefiksu;
    }
    zatvoriGlavnu(db);
    if (predato != 4 * kKrugovaBilansa || poruke.pitanja != 2 * kKrugovaBilansa || poruke.broj ||
        razlika || sirovihRedova == 0) {
        std::fprintf(stderr, "%s: bilansi: %d predato, %d pitanja, %d poruka, %d razlika\n", m.ime,
                     predato, poruke.pitanja, poruke.broj, razlika);
        return false;
    }
    const double a = medijana(program), b = medijana(sirovo);
    std::printf(
        "%s: bilansi (4 obrasca, %d stavki, %d konta): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2); upit po prefiksu za svaki red: %.4f s\n",
        m.ime, gStavkiBilansa, gKontaBilansa, a, b, a / b, ukupnoPoPrefiksu);
    return true;
}

}  // namespace zorel::bench
