// Slagac: lays a report out page by page. The report is a stream of steps (the sections of the
// report header, then for each row the footers of the groups that end, the headers of the groups
// that start and the details, then the last footers and the report footer); a page takes steps
// until one does not fit. The state at a page's start is all that a page needs, so each one is
// kept and any page can be laid out again from it.
#pragma once
#include "data/RecordSet.h"
#include "data/Zaokruzi.h"
#include "ui/report/StranicaModel.h"

#include <QHash>
#include <QSet>
#include <deque>

namespace zorel::report {

class Slagac {
  public:
    Slagac(const Izvestaj& izvestaj, const RecordSet& podaci);

    const Izvestaj& izvestaj() const { return izv_; }
    std::shared_ptr<const Stranica> stranica(int i);
    int brojStrana();
    int poznatoStrana() const { return slozeno_; }
    bool prebrojano() const { return kraj_; }

  private:
    friend class KontekstSlagaca;

    struct Akum {
        DecimalniZbir suma;
        double najmanji = 0;
        double najveci = 0;
        int broj = 0;
    };
    struct Stanje {
        int red = -1;            // row of the step stream: -1 report header, n the end
        int korak = 0;           // step within that row
        int poslednji = -1;      // last row placed, for the page footer
        bool prelomPre = false;  // a "new page after" waits for the next section
        std::vector<Akum> akum;
        std::vector<char> otvorena;  // groups whose header was placed and footer not yet
    };
    struct Korak {
        enum Tip { Sekcija, Akumuliraj, Resetuj, Otvori, Zatvori } tip;
        int indeks;               // section or group
        int red;                  // the row the section reads
        bool akumuliraj = false;  // the row's first detail section: totals take the row first
        int pocetakGrupe = -1;    // the first header section of this group
    };
    enum class VrstaIzvora { Kolona, Formula, Zbir, Strana, UkupnoStrana, DatumStampe, RedniBroj };
    struct IzvorVrednosti {
        VrstaIzvora vrsta;
        int indeks;
    };

    // Lays out the page `broj` (1-based) from the state s, which it leaves at the next page's
    // start; false when the report ended on it. With izlaz null nothing is placed (counting).
    bool slozi(Stanje& s, int broj, Stranica* izlaz);
    // Height of the steps from s until group g closes, or more than `granica`.
    int visinaGrupe(Stanje s, int g, int granica, int broj);
    const std::vector<Korak>& koraci(int red);
    bool vidljiva(const report::Sekcija& sek, int red, const Stanje& s, int broj);
    int visina(const report::Sekcija& sek, int red, const Stanje& s, int broj);
    void postavi(const report::Sekcija& sek, int red, const Stanje& s, int broj, int y, int h,
                 Stranica& izlaz);
    void akumuliraj(Stanje& s, int red, int broj);
    void resetuj(Stanje& s, Opseg opseg, int grupa);
    // A name the layout asks for and neither the data nor the layout has is recorded
    // (core/Promasaji.h), unless beleziPromasaj is false.
    QVariant vrednost(const QString& ime, int red, const Stanje* s, int broj,
                      bool beleziPromasaj = true);
    void promasaj(const QString& ime);
    QVariant kolona(int red, int i);
    QString tekstZaPrikaz(const QString& t) const;
    // A sub-layout laid out on one page of its own (from its top left corner) and its height.
    struct SlozenPod {
        std::shared_ptr<const Stranica> strana;
        int visina = 0;
    };
    const SlozenPod& slozenPod(const Objekat& o);

    Izvestaj izv_;
    RecordSet rs_;
    int redova_ = 0;
    bool poMestu_ = true;                      // rows read by their place in rs_
    std::vector<RecordSet::Bookmark> redovi_;  // otherwise the visible rows' bookmarks
    int tekuciBookmark_ = -1;
    QHash<QString, IzvorVrednosti> izvori_;         // lower-case names
    QHash<QString, IzvorVrednosti> izvoriPoImenu_;  // the names found, as asked for
    QHash<QString, int> kolone_;                    // columns by lower-case name, formulas aside
    QSet<QString> promaseni_;                       // missing names already recorded
    std::vector<std::pair<int, int>> uRacunu_;  // (formula, row) being evaluated, against cycles
    std::vector<IzvorVrednosti> izvoriZbirova_;
    std::vector<char> zbirAktivan_;
    QString datumStampe_;
    QHash<const Podizvestaj*, SlozenPod> podovi_;

    std::vector<int> zaglavljeIzv_, zaglavljeStrane_, detalji_, podnozjeIzv_, podnozjeStrane_;
    std::vector<std::vector<int>> zaglavljaGrupa_, podnozjaGrupa_;
    std::vector<IzvorVrednosti> izvoriGrupa_;
    int visinaPodnozjaStrane_ = 0;

    std::vector<Korak> koraci_;
    int koraciRed_ = -2;

    std::vector<Stanje> pocetci_;  // the state at the start of each page laid out so far
    int slozeno_ = 0;
    bool kraj_ = false;
    std::deque<std::pair<int, std::shared_ptr<const Stranica>>> kes_;
};

}  // namespace zorel::report
