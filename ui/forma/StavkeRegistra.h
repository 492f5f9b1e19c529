// The lines area of the registers with lines (frmStavke with S_Grid): its buttons at
// the frame's right edge, showing and hiding it, and the lines bound with their columns.
#pragma once
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"

#include <functional>
#include <vector>

class QPushButton;
class QTableView;
class QWidget;

namespace zorel::StavkeRegistra {

// A named button of the lines frame (or of a dialog's frame), never the default button.
QPushButton* dugme(QWidget* okvir, const char* ime, const char* natpis);
// The buttons one above the other at the frame's right edge, sharing the grid's height; the
// grid narrowed to leave them room. Nothing while the frame is hidden.
void rasporedi(QTableView* grid, const std::vector<QPushButton*>& dugmad);
// Shows the frame when it is hidden and hides it when shown, then lays the register out again.
void prebaci(QWidget* registar);
bool prikazane(const QWidget* registar);
// The lines bound to the grid with its columns, standing on the row whose `kljuc` is `id` (the
// first row when none is).
void prikazi(QTableView* grid, const RecordSet& stavke, const modRs::KoloneGrida& kolone,
             const char* kljuc = nullptr, int id = 0);
// The sort of a heading click: the field descending unless the set's sort text already ends
// with "DESC" (whatever column it names), then ascending. Whether it is now descending.
bool prebaciSort(RecordSet& rs, const QString& polje);
// A click on a heading of the lines sorts them so.
void sortiranjeKlikom(QTableView* grid);
// Lines typed in place: the fields of `polja` take typing; a finished cell runs
// izmena(row, column) as the user's action "S_Grid_AfterColUpdate" of the form named `ime`,
// and a double click on a cell of a field of `dugmad` runs `dugme` as "S_Grid_ButtonClick".
void kucanje(QTableView* grid, const QString& ime, const QStringList& polja,
             std::function<void(int, int)> izmena, const QStringList& dugmad,
             std::function<void()> dugme);
// The current line's cell of the field made current and, while the grid takes typing, opened
// for it.
void urediPolje(QTableView* grid, const char* polje);
// The current line's field; a null value when there is none.
QVariant vrednost(const QTableView* grid, const char* polje);
// The lines' set made to stand on the grid's current line; that line's `kljuc` as an id, 0
// when there is no line (an empty or closed set, or one before the first or past the last).
int tekuca(const QTableView* grid, const char* kljuc);
// The grid shown again from its set, the line whose `kljuc` is `id` made current.
void naLiniju(QTableView* grid, const char* kljuc, int id);
// The line breaks of a description (CR LF, CR or LF each one).
int prelomi(QString opis);
// The lines grid's rows as high as a description of `prelomi` line breaks needs, 255 twips a
// line.
void visinaRedova(QTableView* grid, int prelomi);
// The stock card (F_Kartica, by name) of the current line's article `poljeRobe` at the stock
// location `zlgId`, modally; nothing without a line, "Meni nije definisan" without the card.
void KarticaRobe(const QTableView* grid, const char* poljeRobe, int zlgId);
// The financial card (F_PL_Kartica, by name) of legal person `plId` titled `naziv`, not modal;
// "Meni nije definisan" without the card.
void KarticaPartnera(int plId, const QString& naziv);

}  // namespace zorel::StavkeRegistra
