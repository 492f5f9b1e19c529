// ProzorRedova: a long ordered list that the database holds, read a window at a time. The
// database counts the rows and gives any stretch of them in the list's order; at most
// `velicina` rows are held, and a row asked for outside them reads the window around it (a
// quarter of it on the side the walk came from, so a walk either way reads seldom).
#pragma once
#include "data/RecordSet.h"

#include <functional>

namespace zorel {

class ProzorRedova {
  public:
    struct Izvor {
        std::function<int()> broj;                            // the list's rows
        std::function<RecordSet(int od, int koliko)> redovi;  // rows od.. (0-based), in order
    };
    explicit ProzorRedova(Izvor izvor, int velicina = 200);

    // Counted once, until osvezi().
    int brojRedova();
    // A row's field (0-based row of the list), its window read when needed; Null out of range.
    QVariant vrednost(int red, int kolona);
    // The window holding the row, standing on it; a closed set out of range.
    const RecordSet& red(int red);
    // The fields of the rows (the first window read when none was).
    const RecordSet& polja();
    // Forgets the count and the rows: the next question reads them again.
    void osvezi();

    int velicina() const { return velicina_; }
    int drzanih() const { return rs_.IsOpen() ? rs_.RecordCount() : 0; }
    int citanja() const { return citanja_; }

  private:
    bool ucitaj(int red);

    Izvor izvor_;
    int velicina_;
    int broj_ = -1;
    int pocetak_ = 0;
    RecordSet rs_;
    RecordSet prazan_;
    int citanja_ = 0;
};

}  // namespace zorel
