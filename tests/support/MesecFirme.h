// A firm's month made on a fresh database from a seed: master data as plain rows (firm 1,
// partners, articles at 0, 10 and 20 %, a wholesale location at purchase prices and a retail
// one at selling prices, accounts and posting schemes), then every document through its own
// classes as the screens call them: lines, posting to stock through the registered class,
// posting to the ledger through clsDokument. The same seed makes the same month.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <utility>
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
        // What its voucher books besides its booking values, on the lines' own accounts (a bank
        // statement's lines): the account, the partner, debit less credit.
        struct Stavka {
            QString konto;
            int plId = 0;
            double saldo = 0;
        };
        std::vector<Stavka> stavke = {};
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

    // `obim` times the documents of each day and the opening stock; the same seed and size make
    // the same month.
    MesecFirme(const QSqlDatabase& db, unsigned seme, int obim = 1);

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

    // The fixed assets' documents of the month, posted in this order: "AOS" an activity, "ZOOS"
    // an accounting depreciation calculation. They book nothing in the ledger.
    struct DokumentOS {
        QString kod;
        int id = 0;
    };
    const std::vector<DokumentOS>& dokumentiOS() const { return dokumentiOS_; }
    // Each asset's account and its state on a day as the asset's view gives it (over all units,
    // to the cent).
    struct Sredstvo {
        QString konto;
        int kolicina = 0;
        double nabavna = 0, otpisana = 0, trenutna = 0;
    };
    using StanjeOS = std::map<int, Sredstvo>;
    StanjeOS sredstva(const QDate& dan) const;
    // The assets' state at the month's end before the month's asset documents (the opening
    // assets with February's depreciation); the month's calculation.
    const StanjeOS& sredstvaOtvaranja() const { return sredstvaOtvaranja_; }
    int obracunMeseca() const { return obracunMeseca_; }
    // Unposts the month's asset documents in reverse order (a calculation deleted after it),
    // back to the opening.
    bool rasknjiziSredstva();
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
    // An outgoing invoice from the wholesale location; with an advance, to its buyer and using
    // it up as far as its value allows (linked before it is posted).
    bool izlazniRacun(const QDateTime& dan, int ziaId = 0);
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
    // A customer return of goods the location sells, without an invoice: its lines go back at
    // the positions' prices.
    bool povratnicaKupca(const QDateTime& dan, int zlgId);
    // A return to a supplier of goods the location holds, without an invoice.
    bool povratnicaDobavljacu(const QDateTime& dan, int zlgId);
    // A levelling of the store's prices of one or two articles it holds, as the register makes
    // it: the line at the position's quantity and price, then the new price typed; the store
    // sells at the new price from then on.
    bool nivelacija(const QDateTime& dan);
    // An internal receipt of the store of goods the wholesale location issues, at the store's
    // selling prices.
    bool internaPrijemnica(const QDateTime& dan);
    // An internal dispatch from the wholesale location into the store, at the store's selling
    // prices.
    bool internaOtpremnica(const QDateTime& dan);
    // A value correction of one article the location holds: its selling value at the store,
    // its purchase value at the wholesale location, up or down by an amount with cents.
    bool ispravka(const QDateTime& dan, int zlgId);
    // A stocktaking of the location counting two or three articles it holds a little above or
    // below the book, and the surplus and the shortage it makes, posted.
    bool popis(const QDateTime& dan, int zlgId);
    // The storno of the last outgoing invoice posted to stock, as the register copies it,
    // posted; none when there is no such invoice.
    bool stornoRacuna(const QDateTime& dan);
    // A bank statement of the firm's account paying part of the outgoing invoices (the
    // customers' money received) and of the incoming ones (paid to the suppliers), some in
    // full, each line linked to its invoice; posted to the ledger.
    bool izvod(const QDateTime& dan);
    // The day's takings made of its receipts, each row posted to the ledger.
    bool pazar(const QDateTime& dan);
    // A dinar loan of 1,234.56 from the first supplier, posted to the ledger ("KRE").
    bool kredit(const QDateTime& dan);
    // The month's payroll run of two salaries, its element values written by code, posted
    // under "OP".
    bool obracunPlata(const QDateTime& dan);
    // A goods advance of a customer, of one to three lines, and a bank statement of the day
    // receiving it in full, linked to it; the statement posted first, then the advance ("AIR").
    bool avans(const QDateTime& dan);
    // The final invoice of the oldest advance no invoice closes yet; none when there is none.
    bool konacniRacun(const QDateTime& dan);
    // The buyer's cash-discount rules copied onto a new invoice, as its header dialog does.
    bool kasaRacuna(int zirId, int plId);
    // The cash discount the payments earned: the calculation's book letters of the invoices
    // paid in full in time, each posted.
    bool kasaKonto(const QDateTime& dan);
    // A set-off of a supplier's incoming invoice against a customer's outgoing one, by an amount
    // with cents no more than is open of either, posted on its own flag and to the ledger.
    bool kompenzacija(const QDateTime& dan);
    // An internal requisition of goods the location holds, issued at its average.
    bool internoTrebovanje(const QDateTime& dan, int zlgId);
    // A loan of goods the location holds to a worker, issued at the positions' prices.
    bool revers(const QDateTime& dan, int zlgId);
    // The fixed assets of the month: their code lists and accounts, a few bought last year with
    // February's calculation posted (the opening), then purchases on incoming invoices (a new
    // asset, an upgrade), a partial write-off and a sale, and March's calculation posted,
    // unposted and posted again.
    bool mesecSredstava();
    bool sredstvaOtvaranje();
    // An incoming invoice of the book for an asset, of the cost type booked on the account, at
    // 20 %: its id and net value (0 on a failure).
    std::pair<int, double> racunSredstva(const QDateTime& dan, const QString& konto);
    // A new asset bought on its invoice, of one to three pieces.
    bool nabavkaSredstva(const QDateTime& dan);
    // An activity of the type on an asset (quantity; value; invoice), posted; its id, 0 on a
    // failure.
    int aktivnostSredstva(const QDateTime& dan, int taosId, int osId, int kolicina,
                          double vrednost = 0, int zurId = 0);
    // An accounting calculation of every asset up to the month's last day, posted.
    int obracunAmortizacije(const QDate& mesec);
    // The location's (wholesale unless given) quantity of the article, and the article the
    // wholesale location holds most of.
    double stanje(int robId, int zlgId = 0);
    int najviseNaStanju();
    struct Artikal;
    // One to three lines of articles the location holds the drawn quantity of, each given to
    // `dodaj` with its ordinal (false: failed); the lines added, -1 on a failure.
    int stavkeSaLagera(int zlgId, int odHiljaditih, int doHiljaditih,
                       const std::function<bool(const Artikal&, double, int)>& dodaj);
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
    int obim_;
    std::mt19937 gen_;
    QString greska_;
    int veleprodaja_ = 0, maloprodaja_ = 0;
    int racunaDana_ = 0;                       // retail receipts of the day
    int prevoz_ = 0;                           // the cost type of transport
    int racun_ = 0;                            // the firm's bank account
    int radnik_ = 0;                           // the worker goods are lent to
    std::vector<std::pair<int, int>> avansi_;  // the advances (Zia_Id, buyer) not yet closed
    std::map<QString, int> kontoId_;
    std::vector<int> dobavljaci_, kupci_;
    struct Artikal {
        int robId, porId;
        double stopa;
        double nabavna, prodajna;  // base purchase price; retail selling price with VAT
    };
    std::vector<Artikal> roba_;
    // An article drawn from the month's.
    Artikal& nasumicni() { return roba_[ceo(0, int(roba_.size()) - 1)]; }
    std::map<std::pair<int, int>, double> uzeto_;  // by location and article, until posted
    static double veleprodajnaCena(const Artikal& a) { return std::round(a.nabavna * 130) / 100; }
    int oj_ = 0;                                    // the assets' organisational unit
    std::map<QString, int> grupaOS_, turOS_;        // by asset account: group, cost type
    int rashod_ = 0, prodaja_ = 0, dogradnja_ = 0;  // the activity types
    std::vector<DokumentOS> dokumentiOS_;
    size_t otvaranjeOS_ = 0;
    StanjeOS sredstvaOtvaranja_;
    int obracunMeseca_ = 0;
    std::vector<LinijaSeme> sema_;
    std::vector<Dokument> dokumenti_;
    size_t otvaranje_ = 0;
    Stanje stanjeOtvaranja_;
};

}  // namespace zorel::test
