// A replay rebuilds from the documents and can be run again, so on SQLite's write-ahead log its
// commits do not each wait for the disk: a power cut may undo the last articles' runs, never
// part of one. Inside a caller's transaction, or off the log, nothing changes.
#pragma once
#include <QSqlDatabase>

namespace zorel {

class BezCekanjaDiska {
  public:
    BezCekanjaDiska();
    ~BezCekanjaDiska();
    BezCekanjaDiska(const BezCekanjaDiska&) = delete;
    BezCekanjaDiska& operator=(const BezCekanjaDiska&) = delete;

  private:
    QSqlDatabase db_;
    int stari_ = 0;
};

}  // namespace zorel
