// clsSifarnik: the business class of a declared code list. Izlistaj fills rsLista, Vidi fills
// rsJedno; Dodaj returns the new id, -1 when the procedure gave none and 0 after it reported an
// error; Izmeni and Brisi return true when the procedure ran. Values are given by column name,
// the scope columns' too; the declaration's hooks run around an add and a change.
#pragma once
#include "core/modOpsti.h"
#include "data/DBAccess.h"
#include "data/RecordSet.h"
#include "masterdata/sifarnici/Sifarnik.h"

#include <QVariantMap>

namespace zorel {

class clsSifarnik {
  public:
    explicit clsSifarnik(const sifarnici::Sifarnik& s) : s_(s) {}
    ~clsSifarnik();
    clsSifarnik(const clsSifarnik&) = delete;
    clsSifarnik& operator=(const clsSifarnik&) = delete;

    RecordSet rsLista;
    RecordSet rsJedno;

    int Izlistaj();
    int Vidi(int id);
    int Dodaj(const QVariantMap& vrednosti);
    bool Izmeni(int id, const QVariantMap& vrednosti);
    bool Brisi(int id);

    const sifarnici::Sifarnik& sifarnik() const { return s_; }

  private:
    modOpsti::ListaParametara parametri(const QVariantMap& vrednosti) const;
    modOpsti::Parametar kljuc(int id) const;
    // The declared arguments, then the active firm of the scope columns that take it.
    modOpsti::ListaParametara argumentiListe() const;

    const sifarnici::Sifarnik& s_;
    DBAccess dba_;
};

}  // namespace zorel
