/*
 * Builds the list grids of cards and the local record sets behind them. The set made by prepisi is
 * what a model can show, and napraviGrid arranges that model's columns whenever the model is
 * reset. The field order given to prepisi is also the order of values in its rows, which indeks
 * looks up.
 */
#include "ui/forma/GridKolone.h"

#include "data/modFont.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QHeaderView>
#include <QTableView>
#include <vector>

namespace zorel::forma {

QTableView* napraviGrid(const char* ime, RecordSetModel* model, std::span<const KolonaGrida> kolone,
                        QAbstractItemView::SelectionBehavior izbor) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    // Only Izmena and Prekidac fields are passed to the model; the other kinds appear in neither
    // list.
    QStringList izmenljiva, prekidaci;
    for (const KolonaGrida& k : kolone) {
        if (k.celija == Celija::Izmena) izmenljiva << QLatin1String(k.polje);
        if (k.celija == Celija::Prekidac) prekidaci << QLatin1String(k.polje);
    }
    model->setIzmenljivaPolja(izmenljiva);
    model->setPrekidaci(prekidaci);
    g->setModel(model);
    g->setSelectionBehavior(izbor);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::AnyKeyPressed);
    g->horizontalHeader()->setStretchLastSection(true);
    // Columns are arranged on each reset, so the grid has to be made before the model is filled:
    // an earlier reset is not seen. The declarations are copied because the span may not outlive
    // the call, but their text pointers must stay valid as long as the grid.
    QObject::connect(
        model, &QAbstractItemModel::modelReset, g,
        [g, model, kolone = std::vector<KolonaGrida>(kolone.begin(), kolone.end())] {
            for (int k = 0; k < model->columnCount(); ++k) {
                int vidljiva = -1;
                for (size_t i = 0; i < kolone.size(); ++i)
                    if (kolone[i].celija != Celija::Skrivena &&
                        model->imePolja(k).compare(QLatin1String(kolone[i].polje),
                                                   Qt::CaseInsensitive) == 0)
                        vidljiva = int(i);
                g->setColumnHidden(k, vidljiva < 0);
                if (vidljiva < 0) continue;
                model->setNaslov(k, modFont::ZaPrikaz(QLatin1String(kolone[vidljiva].naslov)));
                if (kolone[vidljiva].centar) model->setPoravnanje(k, modRs::Poravnanje::Centar);
                // moveSection takes visual positions. With fields A, B, C and C, A declared, A
                // moves to 1 (B, A, C), then C to 0 (C, B, A); B is hidden, so C, A is seen.
                g->horizontalHeader()->moveSection(g->horizontalHeader()->visualIndex(k), vidljiva);
            }
        });
    return g;
}

QTableView* gridListe(const char* ime, QAbstractItemModel* model, bool rastegni) {
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(ime));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(rastegni);
    if (model) g->setModel(model);
    return g;
}

// Moves the cursor of lista and leaves it past the last row.
RecordSet prepisi(RecordSet& lista, std::span<const PoljeKopije> polja,
                  const std::function<void(const RecordSet&, QVector<QVariant>&)>& izvedi) {
    QVector<PoljeDefinicija> definicije;
    for (const PoljeKopije& p : polja)
        definicije.push_back({QLatin1String(p.ime), p.tip, p.velicina});
    RecordSet rs = RecordSet::napravi(definicije);
    if (lista.IsOpen() && lista.RecordCount() > 0) {
        for (lista.MoveFirst(); !lista.Eof(); lista.MoveNext()) {
            QVector<QVariant> red;
            for (const PoljeKopije& p : polja) {
                const QString izvor = QLatin1String(p.izvor ? p.izvor : p.ime);
                red.push_back(lista.indeksPolja(izvor) >= 0 ? lista.value(izvor) : QVariant());
            }
            // Runs while lista still stands on the source row, so derived values can also use
            // columns that are not copied.
            if (izvedi) izvedi(lista, red);
            rs.dodajRed(red);
        }
    }
    // Reached for a closed or empty list too: the result then has its fields but no rows.
    rs.zavrsiUcitavanje();
    return rs;
}

// The match is case-sensitive, unlike the field match in napraviGrid.
int indeks(std::span<const PoljeKopije> polja, const char* ime) {
    for (size_t i = 0; i < polja.size(); ++i)
        if (qstrcmp(polja[i].ime, ime) == 0) return int(i);
    return -1;
}

}  // namespace zorel::forma
