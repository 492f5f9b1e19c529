// The page model: what a laid-out report puts on each page (positioned texts, lines, boxes and
// pictures, in twips from the paper's top left corner), drawn by Crtac and checked by tests.
//
// Pages are laid out on demand and kept in a small cache; the state at the start of every page
// laid out so far is kept, so any page can be laid out again from it. The page count "of M"
// takes a pass over the rest of the data that places nothing.
#pragma once
#include "ui/report/Izvestaj.h"

#include <QLine>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace zorel::report {

struct Stavka {
    enum Vrsta { Tekst, Linija, Okvir, Slika };
    Vrsta vrsta = Tekst;
    QRect mesto;    // texts, boxes, pictures
    QLine linija;   // lines
    QString tekst;  // Unicode; holds a mark for the page count when ukupnoStrana is set
    Font font;
    Poravnanje poravnanje = Poravnanje::Podrazumevano;
    bool prelom = false;
    bool ukupnoStrana = false;
    QColor boja = Qt::black;
    int debljina = 15;
    QString putanja;
    QImage slika;     // in place of the file when not null
    QString objekat;  // the object's and the section's names
    QString sekcija;
};

struct Stranica {
    int broj = 0;  // 1-based
    std::vector<Stavka> stavke;

    // The items of an object (letter case ignored), in the order they were placed.
    std::vector<const Stavka*> objekta(const QString& ime) const;
    const Stavka* prva(const QString& ime) const;
};

class Slagac;

class StranicaModel {
  public:
    StranicaModel(const Izvestaj& izvestaj, const RecordSet& podaci);
    ~StranicaModel();

    const PodesavanjeStrane& podesavanje() const;
    int sirinaPapira() const;
    int visinaPapira() const;

    // Page i (0-based); nullptr past the last page.
    std::shared_ptr<const Stranica> stranica(int i);
    int brojStrana();           // lays out (counts) to the end
    int poznatoStrana() const;  // pages known so far
    bool prebrojano() const;    // the count is final

    // An item's text as drawn: with the page count when it shows it.
    QString tekst(const Stavka& s);

  private:
    std::unique_ptr<Slagac> slagac_;
};

}  // namespace zorel::report
