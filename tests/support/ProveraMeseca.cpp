#include "tests/support/ProveraMeseca.h"

#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/kartice/ListaIOS.h"
#include "finance/kartice/clsPLKartica.h"
#include "finance/uplate/clsUplate.h"
#include "ledger/izvestaji/Kartice.h"
#include "ledger/nalozi/clsFin.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "purchasing/knjiga/StampaKnjigeUR.h"
#include "retail/kepu/clsKEPO.h"
#include "sales/knjiga/KnjigaIzlaznih.h"
#include "sales/knjiga/StampaKnjigeIR.h"
#include "sales/knjiga/clsZirKnjiga.h"
#include "sales/pisma/KnjigaPisama.h"
#include "sales/pisma/clsPismo.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "tests/support/MesecFirme.h"
#include "ui/report/StopePdv.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace zorel::test {
namespace {

double naCent(double x) { return ZaokruziNaParno(x, 2); }
bool blizu(double a, double b, double tolerancija) { return std::fabs(a - b) <= tolerancija; }

// One disagreement written as a stream, kept when the statement ends.
class Zapis {
  public:
    explicit Zapis(std::vector<std::string>& u) : u_(u) {}
    Zapis(const Zapis&) = delete;
    ~Zapis() { u_.push_back(s_.str()); }
    template <class T>
    Zapis& operator<<(const T& x) {
        s_ << x;
        return *this;
    }

  private:
    std::vector<std::string>& u_;
    std::ostringstream s_;
};

class Provera {
  public:
    Provera(const QSqlDatabase& db, const MesecFirme& m) : db_(db), m_(m) {}
    std::vector<std::string> razlike;

    // The voucher of a posted document against its booking values mapped by the month's scheme:
    // per account and partner, debit less credit.
    // The booking values of each document its voucher books (the document and the documents
    // posted with it) given to `f`; false, the disagreement noted, when one cannot be read.
    bool vrednostiNaloga(const MesecFirme::Dokument& d,
                         const std::function<void(const dokumenti::VrednostiDokumenta&)>& f) {
        std::vector<int> uNalogu{d.id};
        uNalogu.insert(uNalogu.end(), d.vezani.begin(), d.vezani.end());
        for (const int i : uNalogu) {
            const auto vr = dokumenti::citajKnjizneVrednosti(d.kod, i);
            if (!vr) {
                razlika() << "seme " << m_.seme() << ", " << d.kod.toStdString() << " " << i
                          << ": nema knjiznih vrednosti";
                return false;
            }
            f(*vr);
        }
        return true;
    }

    using SaldoKonta = std::map<std::pair<QString, int>, double>;

    SaldoKonta saldoVrednosti(const MesecFirme& m, const QString& kod,
                              const dokumenti::VrednostiDokumenta& vrednosti) {
        SaldoKonta o;
        for (const dokumenti::KnjiznaVrednost& v : vrednosti)
            for (const MesecFirme::LinijaSeme& l : m.sema())
                if (l.kod == kod && l.element.compare(v.element, Qt::CaseInsensitive) == 0 &&
                    (l.zlgId == 0 || l.zlgId == v.zlgId) && (l.turId == 0 || l.turId == v.turId))
                    o[{l.konto, l.partner ? v.plId : 0}] += l.duguje ? v.vrednost : -v.vrednost;
        return o;
    }

    // Each partner's card against its documents: per partner account what the documents'
    // booking values owe or are owed (the scheme's partner lines), and the partner balance's
    // totals the card's.
    void karticePartnera(const QSqlDatabase& db, const MesecFirme& m) {
        const unsigned seme = m.seme();
        SaldoKonta dokumenata;
        for (const MesecFirme::Dokument& d : m.dokumenti()) {
            if (!d.finansijsko) continue;
            if (!vrednostiNaloga(d, [&](const dokumenti::VrednostiDokumenta& vr) {
                    for (const auto& [k, x] : saldoVrednosti(m, d.kod, vr))
                        if (k.second > 0) dokumenata[k] += x;
                }))
                return;
            for (const MesecFirme::Dokument::Stavka& st : d.stavke)
                if (st.plId > 0) dokumenata[{st.konto, st.plId}] += st.saldo;
        }
        const QDate od(2026, 1, 1), doDana(2026, 12, 31);
        RecordSet stanja = ledger::izvestaji::FinPartneri(od, doDana, QString());
        // The open documents of each side by partner, debit less credit: with every money line
        // linked in full, what each card holds.
        std::map<std::pair<bool, int>, double> otvoreno;
        for (const bool kupac : {true, false}) {
            clsUplate u;
            if (kupac)
                u.IzlistajDospecaKupca(false, 0, 0, false);
            else
                u.IzlistajDospecaDobavljaca(0);
            if (!(u.rsDospeca.IsOpen())) return void(razlika() << "seme " << seme);
            for (RecordSet& r = u.rsDospeca; !r.Eof(); r.MoveNext())
                otvoreno[{kupac, r.value(s("Pl_Id")).toInt()}] +=
                    r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
        }
        int redovaKartica = 0;
        for (RecordSet pl = Sql::upit(db, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra LIKE "
                                            "'K%' OR Pl_Sifra LIKE 'D%' ORDER BY Pl_Id"));
             !pl.Eof(); pl.MoveNext()) {
            const int plId = pl.value(0).toInt();
            std::map<QString, double> kartica;
            double duguje = 0, potrazuje = 0;
            for (RecordSet k = ledger::izvestaji::KarticaPartnera(plId, od, doDana); !k.Eof();
                 k.MoveNext()) {
                const double dug = k.value(s("SKN_DUGUJE")).toDouble(),
                             pot = k.value(s("SKN_POTRAZUJE")).toDouble();
                kartica[k.value(s("KON_KONTO")).toString()] += dug - pot;
                duguje += dug;
                potrazuje += pot;
                ++redovaKartica;
            }
            std::map<QString, std::pair<double, double>> oba;
            for (const auto& [k, x] : dokumenata)
                if (k.second == plId) oba[k.first].first = x;
            for (const auto& [konto, x] : kartica) oba[konto].second = x;
            for (const auto& [konto, x] : oba)
                if (!blizu(naCent(x.first), naCent(x.second), 0.001))
                    razlika() << "seme " << seme << ", partner " << plId << " konto "
                              << konto.toStdString() << ": dokumenti " << x.first << ", kartica "
                              << x.second;
            // The partner's card of each side: its balance what the ledger's accounts of the
            // side's documents hold for the partner (the customers' invoices; the suppliers'
            // invoices and the loans taken), and its open items' balance the card's.
            for (const bool kupac : {true, false}) {
                const QStringList konta =
                    kupac ? QStringList{s("2040")} : QStringList{s("4350"), s("4140")};
                const char* strana = kupac ? "kupci" : "dobavljaci";
                clsPLKartica pk;
                pk.NapuniListu(plId, 0, QLatin1String(strana), QDateTime(), doDana.endOfDay(),
                               false);
                if (!(pk.rsLista.IsOpen()))
                    return void(razlika() << "seme " << seme << ", partner " << plId);
                double saldoKartice = 0;
                for (RecordSet& r = pk.rsLista; !r.Eof(); r.MoveNext())
                    saldoKartice +=
                        r.value(s("Duguje")).toDouble() - r.value(s("Potrazuje")).toDouble();
                double uKnjizi = 0;
                for (const QString& k : konta) uKnjizi += kartica.count(k) ? kartica.at(k) : 0;
                if (!blizu(naCent(saldoKartice), naCent(uKnjizi), 0.001))
                    razlika() << "seme " << seme << ", partner " << plId << " " << strana
                              << ": kartica " << saldoKartice << ", konta "
                              << konta.join(s("+")).toStdString() << " " << uKnjizi;
                clsUplate u;
                if (kupac)
                    u.IzlistajIosKupca(plId, doDana.endOfDay());
                else
                    u.IzlistajIosDobavljaca(plId, doDana.endOfDay(), false);
                ListaIOS::Zbirovi z;
                ListaIOS::Napravi(u.rsIOS, kupac, doDana, doDana, doDana, &z);
                if (!blizu(naCent(z.duguje - z.potrazuje), naCent(saldoKartice), 0.001))
                    razlika() << "seme " << seme << ", partner " << plId << " " << strana
                              << ": otvorene stavke " << z.duguje - z.potrazuje << ", kartica "
                              << saldoKartice;
                const double dospeca =
                    otvoreno.count({kupac, plId}) ? otvoreno.at({kupac, plId}) : 0;
                if (!blizu(naCent(dospeca), naCent(saldoKartice), 0.001))
                    razlika() << "seme " << seme << ", partner " << plId << " " << strana
                              << ": otvoreni dokumenti " << dospeca << ", kartica " << saldoKartice;
            }
            double dugujeStanja = 0, potrazujeStanja = 0;
            for (stanja.MoveFirst(); !stanja.Eof(); stanja.MoveNext())
                if (stanja.value(s("Pl_Id")).toInt() == plId) {
                    dugujeStanja += stanja.value(s("Duguje_Ukupno")).toDouble();
                    potrazujeStanja += stanja.value(s("Potrazuje_Ukupno")).toDouble();
                }
            if (!blizu(dugujeStanja, duguje, 0.001))
                razlika() << "seme " << seme << ", partner " << plId << ": stanje duguje "
                          << dugujeStanja << ", kartica " << duguje;
            if (!blizu(potrazujeStanja, potrazuje, 0.001))
                razlika() << "seme " << seme << ", partner " << plId << ": stanje potrazuje "
                          << potrazujeStanja << ", kartica " << potrazuje;
        }
        if (!(redovaKartica > 0)) razlika() << "seme " << seme;
    }

    // Base and VAT by rate (Por_Id).
    using PoStopama = std::map<int, std::pair<double, double>>;

    // The posted documents of a code by rate: the base booking values' element and the VAT, each
    // document at its share (none: whole).
    PoStopama dokumentiPoStopama(const MesecFirme& m, const QString& kod, const QString& osnovica,
                                 const std::function<double(int)>& udeo = {}) {
        PoStopama o;
        for (const MesecFirme::Dokument& d : m.dokumenti()) {
            if (!d.finansijsko || d.kod != kod) continue;
            const double f = udeo ? udeo(d.id) : 1.0;
            vrednostiNaloga(d, [&](const dokumenti::VrednostiDokumenta& vr) {
                for (const dokumenti::KnjiznaVrednost& v : vr) {
                    if (v.element == osnovica) o[v.porId].first += f * v.vrednost;
                    if (v.element == s("PDV")) o[v.porId].second += f * v.vrednost;
                }
            });
        }
        return o;
    }

    // One figure of a book against the VAT calculation's (none: the calculation has no such
    // figure) and the documents' of its rate (0: the book's total of every rate); in cents, or
    // as they stand when the book and its expectation sum unrounded shares (`tacno`).
    void istiIznos(unsigned seme, const char* knjiga, const char* sta, int porId, double uKnjizi,
                   std::optional<double> obracun, double dokumenti, bool tacno = false) {
        const auto isti = [&](double a, double b) {
            return tacno ? blizu(a, b, 1e-6) : blizu(naCent(a), naCent(b), 0.001);
        };
        if (obracun)
            if (!isti(uKnjizi, *obracun))
                razlika() << "seme " << seme << ", " << knjiga << " " << sta << " stopa " << porId
                          << ": knjiga " << uKnjizi << ", obracun PDV " << *obracun;
        if (!isti(uKnjizi, dokumenti))
            razlika() << "seme " << seme << ", " << knjiga << " " << sta << " stopa " << porId
                      << ": knjiga " << uKnjizi << ", dokumenti " << dokumenti;
    }

    // The VAT calculation of March: per document code and rate the tax of the code's posted
    // documents' booking values, for every code that is a source of the calculation. The
    // calculation's lines (base and tax) by code and rate are left in `obracun`.
    void obracunPdv(const QSqlDatabase& db, const MesecFirme& m,
                    std::map<QString, PoStopama>& obracun) {
        const unsigned seme = m.seme();
        clsObracunPDV o;
        const QDateTime od(QDate(2026, 3, 1), QTime(0, 0)), doDana(QDate(2026, 3, 31), QTime(0, 0));
        const int zop = o.Dodaj(clsObracunPDV::PredlogRednogBroja(), clsObracunPDV::PredlogBroja(),
                                od, doDana, doDana, QString());
        if (!(zop > 0)) return void(razlika() << "seme " << seme);
        if (!(o.NapraviStavke(zop))) return void(razlika() << "seme " << seme);
        std::map<std::pair<QString, int>, std::pair<double, double>> pdv;
        for (RecordSet r = Sql::upit(db,
                                     s("SELECT Sop_Dokument, Por_Id, Sop_Porez, Sop_Osnovica FROM "
                                       "Stv_Obr_PDV WHERE Zop_Id = :z"),
                                     {{s("z"), zop}});
             !r.Eof(); r.MoveNext()) {
            const QString kod = r.value(0).toString().trimmed();
            pdv[{kod, r.value(1).toInt()}].first += r.value(2).toDouble();
            std::pair<double, double>& x = obracun[kod][r.value(1).toInt()];
            x.first += r.value(3).toDouble();
            x.second += r.value(2).toDouble();
        }
        QStringList izvori;
        for (const auto& [kod, izvor] : clsPorez::izvoriPDV()) izvori << kod;
        for (const MesecFirme::Dokument& d : m.dokumenti()) {
            if (!d.finansijsko || !izvori.contains(d.kod)) continue;
            if (!vrednostiNaloga(d, [&](const dokumenti::VrednostiDokumenta& vr) {
                    for (const dokumenti::KnjiznaVrednost& v : vr)
                        if (v.element == s("PDV")) pdv[{d.kod, v.porId}].second += v.vrednost;
                }))
                return;
        }
        // The advances' tax that the month's final invoices take back, each closing row's at its
        // rate in cents.
        for (RecordSet r = Sql::upit(db,
                                     s("SELECT a.Por_Id, a.Zira_Iznos * p.Por_Stopa / (100 + "
                                       "p.Por_Stopa) FROM Zir_Avansi a JOIN Zi_Rac z ON z.Zir_Id = "
                                       "a.Zir_Id JOIN Porezi p ON p.Por_Id = a.Por_Id WHERE "
                                       "z.Zir_Proknjizeno_Fin <> 0 AND z.Zir_Datum >= :od AND "
                                       "z.Zir_Datum < :do"),
                                     {{s("od"), od}, {s("do"), doDana.addDays(1)}});
             !r.Eof(); r.MoveNext())
            pdv[{s("AIR"), r.value(0).toInt()}].second -= naCent(r.value(1).toDouble());
        if (pdv.empty()) razlika() << "seme " << seme;
        for (const auto& [k, x] : pdv)
            if (!blizu(naCent(x.first), naCent(x.second), 0.001))
                razlika() << "seme " << seme << ", PDV " << k.first.toStdString() << " stopa "
                          << k.second << ": obracun " << x.first << ", dokumenti " << x.second;
        if (!(o.Brisi(zop))) return void(razlika() << "seme " << seme);
    }

    // A rate's figures, none when absent.
    std::pair<double, double> uz(const PoStopama& x, int porId) {
        return x.count(porId) ? x.at(porId) : std::pair<double, double>();
    }

    // A book of issued invoices (rptKIR rows, its rated slots) by rate against the VAT
    // calculation and the documents: at 20 % and 10 % the slot's base and VAT, at 0 % what the
    // total without VAT holds beyond the taxed bases (`nula`: the calculation's figure at 0 %,
    // none when it counts no base without tax).
    void kirPoStopama(unsigned seme, const char* knjiga, const RecordSet& redovi,
                      const report::Stope& stope, const PoStopama& obr, const PoStopama& dok,
                      bool nula, bool tacno = false) {
        std::map<QString, double> p;
        for (RecordSet r = redovi.Clone(); !r.Eof(); r.MoveNext())
            for (const char* kol : {"P12", "P13", "P14", "P15", "P16"})
                p[QLatin1String(kol)] += r.value(QLatin1String(kol)).toDouble();
        double oporezovano = 0;
        for (const auto& [porId, stopa] : {std::pair{4, 20.0}, std::pair{5, 10.0}}) {
            const int slot = report::SlotStope(stope, stopa);
            const double osnovica = slot == 1 ? p[s("P12")] : slot == 2 ? p[s("P14")] : 0;
            const double porez = slot == 1 ? p[s("P13")] : slot == 2 ? p[s("P15")] : 0;
            oporezovano += osnovica;
            istiIznos(seme, knjiga, "osnovica", porId, osnovica, uz(obr, porId).first,
                      uz(dok, porId).first, tacno);
            istiIznos(seme, knjiga, "PDV", porId, porez, uz(obr, porId).second,
                      uz(dok, porId).second, tacno);
        }
        istiIznos(seme, knjiga, "osnovica", 1, p[s("P16")] - oporezovano,
                  nula ? std::optional<double>(uz(obr, 1).first) : std::nullopt, uz(dok, 1).first,
                  tacno);
    }

    // The book of outgoing invoices of March as its statutory printout gives it: per rate the
    // base and the VAT of its rated slots, the base at 0 % what its total without VAT holds
    // beyond them. With linked advances as rows of their own, each invoice whole and each advance
    // it closes taken back at its rate (its tax unrounded): against the VAT calculation's
    // invoices less those rows and the posted invoices less them. Without, each invoice at the
    // share its advances have not paid: against the posted invoices at that share.
    void knjigaIzlaznihRacuna(const QSqlDatabase& db, const MesecFirme& m,
                              const std::map<QString, PoStopama>& obracun) {
        const unsigned seme = m.seme();
        clsZirKnjiga k;
        k.Izlistaj(QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 31).startOfDay());
        if (!(k.rsLista.IsOpen())) return void(razlika() << "seme " << seme);
        SelekcijaKnjigeIR sel;
        sel.postaviPocetne(QDate(2026, 3, 31));
        const RecordSet knjiga = knjigaIzlaznih::NapuniKnjigu(k.rsLista, sel);
        std::map<int, double> udeli, avansi;
        double zatvorenoUkupno = 0;
        for (RecordSet r = knjiga.Clone(); !r.Eof(); r.MoveNext()) {
            const double vrednost = r.value(s("Zir_Vrednost")).toDouble(),
                         avans = r.value(s("Iznos_Avansa")).toDouble();
            udeli[r.value(s("Zir_ID")).toInt()] =
                vrednost == 0 ? 1.0 : (vrednost - avans) / vrednost;
            avansi[r.value(s("Zir_ID")).toInt()] = avans;
        }
        const auto udeo = [&](int zirId) { return udeli.count(zirId) ? udeli.at(zirId) : 1.0; };
        // The advances the book's invoices close, by rate: base and tax (an invoice closing less
        // than a whole unit lists none).
        PoStopama zatvoreno;
        for (RecordSet r =
                 Sql::upit(db, s("SELECT a.Por_Id, a.Zira_Iznos, CASE WHEN v.Zia_Ima_Porez <> 0 "
                                 "THEN p.Por_Stopa ELSE 0 END, a.Zir_Id FROM Zir_Avansi a "
                                 "JOIN Zia_Rac v ON v.Zia_Id = a.Zia_Id JOIN Porezi p ON "
                                 "p.Por_Id = a.Por_Id"));
             !r.Eof(); r.MoveNext()) {
            if (!avansi.count(r.value(3).toInt()) ||
                std::lround(avansi.at(r.value(3).toInt())) == 0)
                continue;
            const double iznos = r.value(1).toDouble(), stopa = r.value(2).toDouble();
            zatvorenoUkupno += iznos;
            const double porez = stopa * iznos / (stopa + 100);
            // Without tax the row's base is outside the rated slots: the book's base at 0 %.
            std::pair<double, double>& z = zatvoreno[porez != 0 ? r.value(0).toInt() : 1];
            z.first += iznos - porez;
            z.second += porez;
        }
        if (zatvoreno.empty()) razlika() << "seme " << seme << ": KIR bez zatvorenih avansa";
        const auto umanjeno = [&](PoStopama x) {
            for (const auto& [porId, z] : zatvoreno) {
                x[porId].first -= z.first;
                x[porId].second -= z.second;
            }
            return x;
        };
        const PoStopama obracunIR = obracun.count(s("IR")) ? obracun.at(s("IR")) : PoStopama();
        for (const bool povezani : {true, false}) {
            const knjigaIzlaznih::KIR kir = knjigaIzlaznih::ZaKIR(
                knjiga, false, povezani, knjigaIzlaznih::PrihodiIzListe(k.rsLista));
            const char* naziv = povezani ? "KIR s avansima" : "KIR";
            double ukupno = 0;
            for (RecordSet r = kir.redovi.Clone(); !r.Eof(); r.MoveNext())
                ukupno += r.value(s("P7")).toDouble();
            if (!(ukupno > 0)) razlika() << "seme " << seme << ": KIR bez prometa";
            const auto uUdelu = povezani ? std::function<double(int)>() : udeo;
            istiIznos(seme, naziv, "ukupna naknada", 0, ukupno, std::nullopt,
                      uz(dokumentiPoStopama(m, s("IR"), s("KUPAC"), uUdelu), 0).first -
                          (povezani ? zatvorenoUkupno : 0),
                      true);
            const PoStopama dok =
                dokumentiPoStopama(m, s("IR"), s("ROBA - PRODAJNA VREDNOST"), uUdelu);
            if (povezani)
                kirPoStopama(seme, naziv, kir.redovi, kir.stope, umanjeno(obracunIR), umanjeno(dok),
                             true, true);
            else
                kirPoStopama(seme, naziv, kir.redovi, kir.stope, dok, dok, true, true);
        }
    }

    // The book of incoming invoices booked in March: its rows per rate (the cost rows it lists),
    // the tax-calculation book's deductible VAT at the general rate and at the other, and the
    // statutory book's base, VAT and exempt purchases; each against the VAT calculation and the
    // posted invoices (their dependent-cost invoices with them).
    void knjigaUlaznihRacuna(const MesecFirme& m, const std::map<QString, PoStopama>& obracun) {
        const unsigned seme = m.seme();
        SelekcijaKnjigeUR sel;
        sel.dtOdKnj = QDate(2026, 3, 1).startOfDay();
        sel.dtDoKnj = QDate(2026, 3, 31).startOfDay();
        PoStopama redovi;
        for (RecordSet r = knjigaUlaznih::KnjigaLista(sel); r.IsOpen() && !r.Eof(); r.MoveNext()) {
            if (!knjigaUlaznih::ZadovoljavaSelekciju(r, sel)) continue;
            std::pair<double, double>& x = redovi[r.value(s("tPor_Id")).toInt()];
            x.first += r.value(s("Ut_Iznos")).toDouble() - r.value(s("Ut_Porez")).toDouble();
            x.second += r.value(s("Ut_Porez")).toDouble();
        }
        const RecordSet lista = knjigaUlaznih::Lista(sel);
        if (!(lista.IsOpen())) return void(razlika() << "seme " << seme);
        double pdvOpsta = 0, pdvOstale = 0;
        for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
            pdvOpsta += r.value(s("PDV_18")).toDouble();
            pdvOstale += r.value(s("PDV_8")).toDouble();
        }
        std::map<QString, double> p;
        for (RecordSet r =
                 knjigaUlaznih::ZaKPR(lista, false, false, knjigaUlaznih::TroskoviZaKPR(sel));
             !r.Eof(); r.MoveNext())
            for (const char* kol : {"P8", "P9", "P11a", "P12", "P13", "P14"})
                p[QLatin1String(kol)] += r.value(QLatin1String(kol)).toDouble();
        istiIznos(seme, "KPR", "ukupna naknada", 0, p[s("P8")], std::nullopt,
                  uz(dokumentiPoStopama(m, s("UR"), s("DOBAVLJAC")), 0).first);
        const PoStopama dok = dokumentiPoStopama(m, s("UR"), s("OSNOVICA"));
        const PoStopama obr = obracun.count(s("UR")) ? obracun.at(s("UR")) : PoStopama();
        double osnovica = 0, porez = 0;
        for (const int porId : {4, 5}) {
            istiIznos(seme, "KPR", "osnovica", porId, uz(redovi, porId).first, uz(obr, porId).first,
                      uz(dok, porId).first);
            istiIznos(seme, "KPR", "PDV", porId, uz(redovi, porId).second, uz(obr, porId).second,
                      uz(dok, porId).second);
            istiIznos(seme, "KPR",
                      porId == 4 ? "odbitni PDV opste stope" : "odbitni PDV ostalih stopa", porId,
                      porId == 4 ? pdvOpsta : pdvOstale, uz(obr, porId).second,
                      uz(dok, porId).second);
            osnovica += uz(dok, porId).first;
            porez += uz(dok, porId).second;
        }
        istiIznos(seme, "KPR", "poreska osnovica", 0, p[s("P11a")], std::nullopt, osnovica);
        istiIznos(seme, "KPR", "ukupan PDV", 0, p[s("P12")], std::nullopt, porez);
        istiIznos(seme, "KPR", "PDV koji se moze odbiti", 0, p[s("P13")], std::nullopt, porez);
        // Without tax the calculation counts nothing: the exempt purchases are the value rows at 0
        // %.
        const double bezPoreza =
            uz(dokumentiPoStopama(m, s("UR"), s("VREDNOST - TROSAK")), 1).first;
        istiIznos(seme, "KPR", "osnovica", 1, uz(redovi, 1).first, std::nullopt, bezPoreza);
        istiIznos(seme, "KPR", "oslobodjene nabavke", 1, p[s("P9")], std::nullopt, bezPoreza);
    }

    // The VAT books of the book letters booked in March: the book of issued invoices of the
    // letters against customers by rate (its rated slots, the base at 0 % what its total
    // without VAT holds beyond them), the book of received invoices of the letters against
    // suppliers in its base and VAT; each against the VAT calculation and the letters' own
    // booking values (of the month's letters, however the month made them).
    void knjigaPisama(const QSqlDatabase& db, const MesecFirme& m,
                      const std::map<QString, PoStopama>& obracun) {
        const unsigned seme = m.seme();
        const QDateTime od = QDate(2026, 3, 1).startOfDay(),
                        doDana = QDate(2026, 3, 31).startOfDay();
        const RecordSet lista = Sql::upit(
            db,
            s("SELECT Pis_Id AS Pis_ID, Pis_Red_Br, Pis_Datum, Pis_Datum_Knjizenja, Pis_Br_Dok, "
              "'' AS Naziv, Pis_Duguje, Pis_Duguje_Porez, Pis_Potrazuje FROM Pisma WHERE Kom_Id = "
              "1 AND COALESCE(Pis_Datum_Knjizenja, Pis_Datum) >= :od AND "
              "COALESCE(Pis_Datum_Knjizenja, Pis_Datum) < :do ORDER BY Pis_Datum_Knjizenja, "
              "Pis_Red_Br, Pis_Id"),
            {{s("od"), od}, {s("do"), doDana.addDays(1)}});
        // The letters' booking values by side (the buyer's: a debit amount or lines against
        // outgoing invoices) and rate.
        PoStopama kupcima, dobavljacima;
        for (RecordSet r = lista.Clone(); !r.Eof(); r.MoveNext()) {
            const int pisId = r.value(s("Pis_ID")).toInt();
            const bool kupcu =
                r.value(s("Pis_Duguje")).toDouble() != 0 ||
                broj(s("SELECT COUNT(*) FROM Pisma_Ir WHERE Pis_Id = :i"), {{s("i"), pisId}}) > 0;
            const auto vr = dokumenti::citajKnjizneVrednosti(s("PIS"), pisId);
            if (!vr)
                return void(razlika()
                            << "seme " << seme << ", PIS " << pisId << ": nema knjiznih vrednosti");
            for (const dokumenti::KnjiznaVrednost& v : *vr) {
                PoStopama& strana = kupcu ? kupcima : dobavljacima;
                if (v.element == s("OSNOVICA")) strana[v.porId].first += v.vrednost;
                if (v.element == s("PDV")) strana[v.porId].second += v.vrednost;
            }
        }
        clsPismo pisma;
        pisma.IzlistajZaKIR(od, doDana);
        const knjigaPisama::KIR kir = knjigaPisama::ZaKIR(lista, pisma.rsIrLista);
        // The calculation counts the letters' lines with tax only.
        kirPoStopama(seme, "KIR pisama", kir.redovi, kir.stope,
                     obracun.count(s("PIS")) ? obracun.at(s("PIS")) : PoStopama(), kupcima, false);
        pisma.IzlistajZaKPR(od, doDana);
        std::map<QString, double> p;
        for (RecordSet r = knjigaPisama::ZaKPR(lista, pisma.rsUrLista); !r.Eof(); r.MoveNext())
            for (const char* kol : {"P11a", "P12", "P13"})
                p[QLatin1String(kol)] += r.value(QLatin1String(kol)).toDouble();
        double osnovica = 0, porez = 0, osnovicaObracuna = 0, porezObracuna = 0;
        for (const int porId : {4, 5}) {
            osnovica += uz(dobavljacima, porId).first;
            porez += uz(dobavljacima, porId).second;
            const PoStopama ulaz =
                obracun.count(s("PIS_UR")) ? obracun.at(s("PIS_UR")) : PoStopama();
            osnovicaObracuna += uz(ulaz, porId).first;
            porezObracuna += uz(ulaz, porId).second;
        }
        istiIznos(seme, "KPR pisama", "poreska osnovica", 0, p[s("P11a")], osnovicaObracuna,
                  osnovica);
        istiIznos(seme, "KPR pisama", "PDV koji se moze odbiti", 0, p[s("P13")], porezObracuna,
                  porez);
    }

    // The trade record book of the store against its stock at selling price, per day and kind
    // of document: each row in cents, the charges what the documents moved in (less out), the
    // discharges what the day's receipts took out.
    void trgovackaKnjiga(const QSqlDatabase& db, const MesecFirme& m) {
        const unsigned seme = m.seme();
        clsKEPO kepu;
        if (!(kepu.NapuniListu2010(m.maloprodaja(), 0, QDate(2026, 1, 1), QDate(2026, 12, 31))))
            return void(razlika() << "seme " << seme);
        // The kind of document by the beginning of the row's description.
        const std::pair<const char*, const char*> vrste[] = {
            {"Po~etno stanje", "PS"},
            {"Prijemnica", "PRI"},
            {"Prenosnica", "PREN"},
            {"Dnevni pazar", "MPR"},
            {"Nivelacija br.", "NIV"},
            {"Nivelacija", "ISPR"},
            {"Interna prijemnica", "INPRI"},
            {"Interna otpremnica", "INOTP"},
            {"Manjak", "MANJ"},
            {"Vi{ak", "VIS"},
            {"Interno trebovanje", "INTR"},
            {"Revers", "REV"},
        };
        std::map<std::pair<QDate, QString>, std::pair<double, double>> redovi;
        for (RecordSet& r = kepu.rsLista; !r.Eof(); r.MoveNext()) {
            const QString opis = r.value(s("Opis")).toString();
            const double zad = r.value(s("Zaduzenje")).toDouble(),
                         raz = r.value(s("Razduzenje")).toDouble();
            for (const double x : {zad, raz})
                if (!(x == naCent(x)))
                    razlika() << "seme " << seme << ", " << opis.toStdString() << ": " << x;
            // A return of a customer is a discharge, one to a supplier a charge.
            QString kod;
            if (opis.startsWith(s("Povratnica"))) kod = raz != 0 ? s("IPOV") : s("ULPOV");
            for (const auto& [pocetak, k] : vrste)
                if (kod.isEmpty() && opis.startsWith(QLatin1String(pocetak))) kod = s(k);
            if (kod.isEmpty())
                return void(razlika() << "seme " << seme << ": " << opis.toStdString());
            redovi[{r.value(s("Datum")).toDate(), kod}].first += zad - raz;
        }
        // A document's movement to the cent, its lines added on their decimal values; a
        // receipt's by its lines, each what the buyer paid.
        std::map<std::tuple<QDate, QString, int>, DecimalniZbir> dokumenata;
        for (RecordSet r =
                 Sql::upit(db,
                           s("SELECT d.Dnev_Datum, d.Dnev_Dok, d.Dnev_Ident, k.Prod_Vred_Ul - "
                             "k.Prod_Vred_Izl FROM Q_Kartica k JOIN Dnevnik d ON d.Kom_Id = 1 AND "
                             "d.Dnev_Dok = k.Dnev_Dok AND d.Dnev_Red_Br = k.Dnev_Red_Br WHERE "
                             "k.Zlg_Id = :z"),
                           {{s("z"), m.maloprodaja()}});
             !r.Eof(); r.MoveNext()) {
            const QString kod = r.value(1).toString();
            const double x = r.value(3).toDouble();
            dokumenata[{r.value(0).toDate(), kod, r.value(2).toInt()}].dodaj(
                kod == s("MPR") ? naCent(x) : x);
        }
        for (const auto& [k, x] : dokumenata)
            redovi[{std::get<0>(k), std::get<1>(k)}].second += naCent(x.vrednost());
        for (const auto& [k, x] : redovi)
            if (!blizu(x.first, x.second, 0.001))
                razlika() << "seme " << seme << ", " << k.first.toString(Qt::ISODate).toStdString()
                          << " " << k.second.toStdString() << ": KEPU " << x.first << ", lager "
                          << x.second;
    }

    // Each book in turn.
    void sve() {
        const MesecFirme& m = m_;
        const unsigned seme = m.seme();
        // The card check: every position equals its card replayed.
        if (!(broj(s("SELECT COUNT(*) FROM Q_Testiranje_Kartica")) == 0))
            razlika() << "seme " << seme;

        // Every posted document has one voucher, balanced, equal to its booking values.
        double ukupnoNaloga = 0;
        for (const MesecFirme::Dokument& d : m.dokumenti()) {
            if (!d.finansijsko) continue;
            const QString dok = QStringLiteral("%1 %2, seme %3").arg(d.kod).arg(d.id).arg(seme);
            const Sql::Vezivanja v{{s("k"), d.kod}, {s("i"), d.id}};
            const QString nalozi =
                s("FROM Zag_Kn z JOIN Dokument k ON k.Dok_Id = z.Dok_Id WHERE "
                  "k.Dok_Oznaka = :k AND z.Dok_Ident = :i");
            if (!(broj(s("SELECT COUNT(*) ") + nalozi, v) == 1))
                return void(razlika() << dok.toStdString());
            const QString stavke =
                s("FROM Stv_Kn s JOIN Konta ko ON ko.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = (SELECT "
                  "z.Zkn_Id ") +
                nalozi + s(")");
            const double duguje = broj(s("SELECT SUM(s.Skn_Duguje) ") + stavke, v);
            const double potrazuje = broj(s("SELECT SUM(s.Skn_Potrazuje) ") + stavke, v);
            if (!blizu(duguje, potrazuje, 0.001))
                razlika() << dok.toStdString() << ": duguje " << duguje << ", potrazuje "
                          << potrazuje;
            ukupnoNaloga += duguje;

            SaldoKonta o;
            if (!vrednostiNaloga(d, [&](const dokumenti::VrednostiDokumenta& vr) {
                    for (const auto& [k, x] : saldoVrednosti(m, d.kod, vr)) o[k] += x;
                }))
                return;
            for (const MesecFirme::Dokument::Stavka& st : d.stavke)
                o[{st.konto, st.plId}] += st.saldo;
            SaldoKonta n;
            RecordSet r = Sql::upit(
                db(),
                s("SELECT ko.Kon_Konto, COALESCE(s.Pl_Id, 0), s.Skn_Duguje, s.Skn_Potrazuje ") +
                    stavke,
                v);
            for (; !r.Eof(); r.MoveNext())
                n[{r.value(0).toString(), r.value(1).toInt()}] +=
                    r.value(2).toDouble() - r.value(3).toDouble();
            std::map<std::pair<QString, int>, std::pair<double, double>> oba;
            for (const auto& [k, x] : o) oba[k].first = x;
            for (const auto& [k, x] : n) oba[k].second = x;
            for (const auto& [k, x] : oba)
                if (!blizu(naCent(x.first), naCent(x.second), 0.001))
                    razlika() << dok.toStdString() << ", konto " << k.first.toStdString()
                              << " partner " << k.second << ": knjizne vrednosti " << x.first
                              << ", nalog " << x.second;
        }

        // The stock book against the ledger, document by document: the purchase value a document
        // moved at the wholesale location is what its voucher books on the wholesale goods account,
        // the selling value it moved at the store what it books on the store's goods account.
        // Per document (code, id): the stock it moved at each location, the ledger per account.
        using PoDokumentu = std::map<std::tuple<QString, int, QString>, double>;
        PoDokumentu lager, knjiga;
        for (RecordSet r = Sql::upit(
                 db(),
                 s("SELECT d.Dnev_Dok, d.Dnev_Ident, k.Zlg_Id, SUM(k.Nab_Vred_Ul - "
                   "k.Nab_Vred_Izl), SUM(k.Prod_Vred_Ul - k.Prod_Vred_Izl) FROM Q_Kartica k "
                   "JOIN Dnevnik d ON d.Kom_Id = 1 AND d.Dnev_Dok = k.Dnev_Dok AND "
                   "d.Dnev_Red_Br = k.Dnev_Red_Br GROUP BY d.Dnev_Dok, d.Dnev_Ident, k.Zlg_Id"));
             !r.Eof(); r.MoveNext()) {
            const bool veleprodaja = r.value(2).toInt() == m.veleprodaja();
            lager[{r.value(0).toString(), r.value(1).toInt(),
                   veleprodaja ? s("1320") : s("1340")}] =
                naCent(r.value(veleprodaja ? 3 : 4).toDouble());
        }
        for (RecordSet r = Sql::upit(
                 db(),
                 s("SELECT k.Dok_Oznaka, z.Dok_Ident, ko.Kon_Konto, SUM(s.Skn_Duguje - "
                   "s.Skn_Potrazuje) FROM Stv_Kn s JOIN Konta ko ON ko.Kon_Id = s.Kon_Id JOIN "
                   "Zag_Kn z ON z.Zkn_Id = s.Zkn_Id JOIN Dokument k ON k.Dok_Id = z.Dok_Id "
                   "GROUP BY k.Dok_Oznaka, z.Dok_Ident, ko.Kon_Konto"));
             !r.Eof(); r.MoveNext())
            knjiga[{r.value(0).toString(), r.value(1).toInt(), r.value(2).toString()}] =
                naCent(r.value(3).toDouble());
        for (const MesecFirme::Dokument& d : m.dokumenti()) {
            if (!d.finansijsko) continue;
            for (const char* konto : {"1320", "1340"}) {
                const std::tuple<QString, int, QString> k{d.kod, d.id, QLatin1String(konto)};
                const double naLageru = lager.count(k) ? lager.at(k) : 0;
                const double naKontu = knjiga.count(k) ? knjiga.at(k) : 0;
                if (!blizu(naLageru, naKontu, 0.001))
                    razlika() << d.kod.toStdString() << " " << d.id << ", seme " << seme
                              << (konto == std::string("1320") ? ": lager veleprodaje "
                                                               : ": lager prodavnice ")
                              << naLageru << ", konto " << konto << " " << naKontu;
            }
        }

        // The month pays part of its invoices and closes its advances by final invoices.
        if (!(broj(s("SELECT COUNT(*) FROM Uplate")) > 0)) razlika() << "seme " << seme;
        if (!(broj(s("SELECT COUNT(*) FROM Zir_Avansi")) > 0))
            razlika() << "seme " << seme << ": nijedan avans nije zatvoren";
        karticePartnera(db(), m);
        std::map<QString, PoStopama> obracun;
        obracunPdv(db(), m, obracun);
        knjigaIzlaznihRacuna(db(), m, obracun);
        knjigaUlaznihRacuna(m, obracun);
        knjigaPisama(db(), m, obracun);
        trgovackaKnjiga(db(), m);

        // The daily takings of each day: by rate the day's receipts' values by rate (each receipt's
        // to the cent), by payment method what the receipts were paid by.
        for (int dan = 1; dan <= 31; ++dan) {
            const QDateTime od(QDate(2026, 3, dan), QTime(0, 0));
            const Sql::Vezivanja v{{s("od"), od}, {s("do"), od.addDays(1)}};
            const QString pazar =
                s("FROM Pazar WHERE Kom_Id = 1 AND Paz_Za_Uplatu = 0 AND Paz_Datum "
                  ">= :od AND Paz_Datum < :do");
            const QString racuni =
                s("FROM Zim_Rac z WHERE z.Kom_Id = 1 AND z.Zim_Proknjizeno <> 0 AND "
                  "z.Zim_Datum >= :od AND z.Zim_Datum < :do");
            // Each row's amount to the cent into its key's pair, on the pazar side or the
            // receipts'.
            const auto saberi = [&](const QString& sql, std::map<int, std::pair<double, double>>& u,
                                    bool pazarStrana) {
                for (RecordSet r = Sql::upit(db(), sql, v); !r.Eof(); r.MoveNext()) {
                    std::pair<double, double>& x = u[r.value(0).toInt()];
                    (pazarStrana ? x.first : x.second) += naCent(r.value(1).toDouble());
                }
            };
            const struct {
                const char* po;
                QString pazar, racuni;
            } preseci[] = {
                {"stopa ", s("SELECT Por_Id, SUM(Paz_Vrednost) ") + pazar + s(" GROUP BY Por_Id"),
                 s("SELECT s.Por_Id, SUM(s.Sim_Vrednost) FROM Sim_Rac s JOIN Zim_Rac z ON z.Zim_Id "
                   "= s.Zim_Id WHERE z.Zim_Id IN (SELECT z.Zim_Id ") +
                     racuni + s(") GROUP BY z.Zim_Id, s.Por_Id")},
                {"nacin placanja ",
                 s("SELECT Npl_Id, SUM(Paz_Vrednost) ") + pazar + s(" GROUP BY Npl_Id"),
                 s("SELECT p.Npl_Id, SUM(p.Zrp_Iznos) FROM Zim_Rac_Placanja p WHERE p.Zrp_Iznos <> "
                   "0 "
                   "AND p.Zim_Id IN (SELECT z.Zim_Id ") +
                     racuni + s(") GROUP BY p.Npl_Id")},
            };
            for (const auto& presek : preseci) {
                std::map<int, std::pair<double, double>> u;
                saberi(presek.pazar, u, true);
                saberi(presek.racuni, u, false);
                for (const auto& [kljuc, x] : u)
                    if (!blizu(x.first, x.second, 0.001))
                        razlika() << "seme " << seme << ", " << dan << ". mart, " << presek.po
                                  << kljuc << ": pazar " << x.first << ", racuni " << x.second;
            }
        }

        // The trial balance: debit equals credit equals the journal's total.
        RecordSet bb = clsFin::RedoviBrutoBilansa(QDate(2026, 1, 1), QDate(2026, 12, 31), false);
        if (!(bb.IsOpen()))
            return void(razlika() << "seme " << seme << ": bruto bilans nije otvoren");
        double bbD = 0, bbP = 0;
        for (bb.MoveFirst(); !bb.Eof(); bb.MoveNext()) {
            if (bb.value(s("Kon_Konto")).toString().startsWith(s("aaa"))) continue;
            bbD += bb.value(s("Uku_Duguje")).toDouble();
            bbP += bb.value(s("Uku_Potrazuje")).toDouble();
        }
        const double dnevnik = broj(s("SELECT COALESCE(SUM(Skn_Duguje), 0) FROM Stv_Kn"));
        if (!blizu(bbD, bbP, 0.001))
            razlika() << "seme " << seme << ": bruto bilans duguje " << bbD << ", potrazuje "
                      << bbP;
        if (!blizu(bbD, dnevnik, 0.001))
            razlika() << "seme " << seme << ": bruto bilans " << bbD << ", dnevnik " << dnevnik;
        if (!blizu(dnevnik, ukupnoNaloga, 0.001))
            razlika() << "seme " << seme << ": dnevnik " << dnevnik << ", nalozi dokumenata "
                      << ukupnoNaloga;
    }

  private:
    Zapis razlika() { return Zapis(razlike); }
    const QSqlDatabase& db() const { return db_; }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) const {
        return Sql::skalar(db_, sql, v).toDouble();
    }

    const QSqlDatabase& db_;
    const MesecFirme& m_;
};

}  // namespace

std::vector<std::string> ProveriKnjigeMeseca(const QSqlDatabase& db, const MesecFirme& m) {
    Provera p(db, m);
    p.sve();
    return std::move(p.razlike);
}

}  // namespace zorel::test
