/*
 * Serves a long list from one held window that ucitaj replaces when the row lies outside it, so a
 * set returned by reference changes with later calls.
 */
#include "data/ProzorRedova.h"

#include <algorithm>

namespace zorel {

ProzorRedova::ProzorRedova(Izvor izvor, int velicina)
    : izvor_(std::move(izvor)), velicina_(std::max(1, velicina)) {}

int ProzorRedova::brojRedova() {
    if (broj_ < 0) broj_ = std::max(0, izvor_.broj());
    return broj_;
}

bool ProzorRedova::ucitaj(int red) {
    if (red < 0 || red >= brojRedova()) return false;
    if (rs_.IsOpen() && red >= pocetak_ && red < pocetak_ + rs_.RecordCount()) return true;
    // Walking up, the row comes near the window's end; otherwise near its start.
    const bool gore = rs_.IsOpen() && red < pocetak_;
    // With 200 rows a window in a list of 1000, walking down to row 200 reads from 150, and
    // walking up from there to row 149 reads from 0.
    const int pre = gore ? velicina_ - 1 - velicina_ / 4 : velicina_ / 4;
    const int od = std::max(0, std::min(red - pre, broj_ - velicina_));
    rs_ = RecordSet();  // the old window goes before the new one is read
    rs_ = izvor_.redovi(od, velicina_);
    pocetak_ = od;
    ++citanja_;
    return rs_.IsOpen() && red < pocetak_ + rs_.RecordCount();
}

QVariant ProzorRedova::vrednost(int red, int kolona) {
    if (!ucitaj(red)) return {};
    return rs_.vrednostNa(red - pocetak_, kolona);
}

const RecordSet& ProzorRedova::red(int red) {
    if (!ucitaj(red)) return prazan_;
    rs_.MoveFirst();
    rs_.Move(red - pocetak_);
    return rs_;
}

const RecordSet& ProzorRedova::polja() {
    // An empty list has no row 0, so zero rows are asked for just to learn the fields.
    if (!rs_.IsOpen() && !ucitaj(0) && !rs_.IsOpen()) rs_ = izvor_.redovi(0, 0);
    return rs_;
}

void ProzorRedova::osvezi() {
    broj_ = -1;
    pocetak_ = 0;
    rs_ = RecordSet();
}

}  // namespace zorel
