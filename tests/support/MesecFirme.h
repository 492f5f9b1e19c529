// A firm's month made on a fresh database from a seed: master data as plain rows (firm 1,
// partners, articles at 0, 10 and 20 %, a wholesale location at purchase prices and a retail
// one at selling prices, accounts and posting schemes), then every document through its own
// classes as the screens call them: lines, posting to stock through the registered class,
// posting to the ledger through clsDokument. The same seed makes the same month.
#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace zorel::test {

class MesecFirme {
  public:
    // One posted document, in the order it was posted.
    struct Dokument {
        QString kod;  // "PS", "PRI", "IR", ...
        int id = 0;
        bool robno = true;         // posted to stock
        bool finansijsko = false;  // posted to the ledger
        // Documents of the same code posted into its voucher with it (an incoming invoice's
        // dependent-cost invoices).
        std::vector<int> vezani = {};
    };
    // A scheme line as the month writes it: the element, the location it is limited to (0:
    // any), the account number and its side.
    struct LinijaSeme {
        QString kod, element;
        int zlgId = 0;
        QString konto;
        bool duguje = false;
        bool partner = false;
        int turId = 0;  // the cost type it is limited to (0: any)
    };

    MesecFirme(const QSqlDatabase& db, unsigned seme);

    // Master data, schemes and the month; false with the reason in greska().
    bool napravi();
    // Unposts the documents in reverse order until `ostaje` are left, each from the ledger
    // first, then from stock.
    bool rasknjiziDo(size_t ostaje);

    // Quantities and values of every position that holds any (in and out, purchase and
    // selling value), by location and article.
    using Stanje = std::map<std::pair<int, int>, std::vector<double>>;
    Stanje pozicije() const;
    // The documents of the opening stock (the first ones), and the positions they left.
    size_t otvaranje() const { return otvaranje_; }
    const Stanje& stanjeOtvaranja() const { return stanjeOtvaranja_; }

    const std::vector<Dokument>& dokumenti() const { return dokumenti_; }
    const std::vector<LinijaSeme>& sema() const { return sema_; }
    const QString& greska() const { return greska_; }
    unsigned seme() const { return seme_; }
    int veleprodaja() const { return veleprodaja_; }
    int maloprodaja() const { return maloprodaja_; }

  private:
    // The distributions written here so that a seed replays on every standard library.
    int ceo(int od, int doBroja);
    double iznos(int odCenti, int doCenti) { return ceo(odCenti, doCenti) / 100.0; }
    double kolicina(int odHiljaditih, int doHiljaditih) {
        return ceo(odHiljaditih, doHiljaditih) / 1000.0;
    }

    int id(const QString& sql);
    bool maticniPodaci();
    bool seme();
    bool pocetnoStanje(int zlgId, bool prodajneCene);
    bool prijemnica(const QDateTime& dan, int zlgId);
    bool izlazniRacun(const QDateTime& dan);
    // An incoming goods invoice into the wholesale location; with zavisniTrosak a transport
    // invoice linked as its dependent cost, shared over its items and posted with it.
    bool ulazniRacun(const QDateTime& dan, bool zavisniTrosak);
    // A transport invoice of the book, a dependent cost with 20 % VAT; its id, 0 on a failure.
    int racunPrevoza(const QDateTime& dan);
    // A transfer from the wholesale location to the store.
    bool prenosnica(const QDateTime& dan);
    // A delivery note from the wholesale location and the invoice made of it.
    bool otpremnicaSaRacunom(const QDateTime& dan);
    // A retail receipt of the store, paid in cash, by card or both.
    bool maloprodajniRacun(const QDateTime& dan);
    // The day's takings made of its receipts, each row posted to the ledger.
    bool pazar(const QDateTime& dan);
    // The location's (wholesale unless given) quantity of the article, and the article the
    // wholesale location holds most of.
    double stanje(int robId, int zlgId = 0);
    int najviseNaStanju();
    // Whether the location holds the quantity besides what the document being made has taken
    // of it already; taken when it does.
    bool uzmi(int robId, int zlgId, double kolicina);
    // Posts to stock unless !robno (the class's questions answered yes), then to the ledger when
    // the code posts there, with `vezani` in the same voucher.
    bool proknjizi(const QString& kod, int id, const QDateTime& dan, bool robno = true,
                   const std::vector<int>& vezani = {});
    bool rasknjizi(const Dokument& d);
    bool neuspeh(const QString& sta);

    QSqlDatabase db_;
    unsigned seme_;
    std::mt19937 gen_;
    QString greska_;
    int veleprodaja_ = 0, maloprodaja_ = 0;
    int racunaDana_ = 0;  // retail receipts of the day
    int prevoz_ = 0;      // the cost type of transport
    std::vector<int> dobavljaci_, kupci_;
    struct Artikal {
        int robId, porId;
        double stopa;
        double nabavna, prodajna;  // base purchase price; retail selling price with VAT
    };
    std::vector<Artikal> roba_;
    std::map<std::pair<int, int>, double> uzeto_;  // by location and article, until posted
    static double veleprodajnaCena(const Artikal& a) { return std::round(a.nabavna * 130) / 100; }
    std::vector<LinijaSeme> sema_;
    std::vector<Dokument> dokumenti_;
    size_t otvaranje_ = 0;
    Stanje stanjeOtvaranja_;
};

}  // namespace zorel::test
