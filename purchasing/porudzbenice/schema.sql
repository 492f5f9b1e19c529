-- @verzija 1
-- Purchase orders to suppliers: the header of the firm, its items, and the closing records
-- that tie an item to the incoming invoice items that delivered it. Deleting an order takes its
-- items and their closing records with it, deleting an item its closing records, and an incoming
-- invoice item its closing records.
CREATE TABLE Zu_Por (
    Zupor_Id @ID@,
    Kom_Id INTEGER NOT NULL REFERENCES Komitenti,
    Zlg_Id INTEGER REFERENCES Zag_Lag,
    Pl_Id INTEGER REFERENCES Pravna_Lica,
    Zupor_Red_Br INTEGER,
    Zupor_Br_Dok VARCHAR(20),
    Zupor_Datum DATETIME,
    Zupor_Napomena VARCHAR(250),
    Zupor_Zatvorena LOGICKI DEFAULT 0 NOT NULL,
    Zupor_Potvrdjeno_1 LOGICKI DEFAULT 0 NOT NULL,
    Zupor_Potvrdjeno_2 LOGICKI DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Zu_Por_Kom ON Zu_Por (Kom_Id, Zupor_Datum);
CREATE TABLE Su_Por (
    Supor_Id @ID@,
    Zupor_Id INTEGER NOT NULL REFERENCES Zu_Por ON DELETE CASCADE,
    Rob_Id INTEGER NOT NULL REFERENCES Roba,
    Supor_Red_Br INTEGER,
    Supor_Opis VARCHAR(300),
    Supor_Kolicina DOUBLE PRECISION DEFAULT 0,
    Supor_Cena DOUBLE PRECISION DEFAULT 0,
    Supor_Vrednost DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Su_Por_Zupor ON Su_Por (Zupor_Id);
CREATE TABLE Poruceno_Primljeno (
    Pp_Id @ID@,
    Supor_Id INTEGER NOT NULL REFERENCES Su_Por ON DELETE CASCADE,
    Sur_Id INTEGER NOT NULL REFERENCES Su_Rac ON DELETE CASCADE,
    Pp_Kolicina DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX IX_Poruceno_Primljeno_Supor ON Poruceno_Primljeno (Supor_Id);
CREATE INDEX IX_Poruceno_Primljeno_Sur ON Poruceno_Primljeno (Sur_Id);
-- @verzija 2
-- The order items of an article, for the closing screen's candidates.
CREATE INDEX IX_Su_Por_Rob ON Su_Por (Rob_Id);
