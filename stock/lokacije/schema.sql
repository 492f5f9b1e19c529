-- @verzija 1
-- The warehouse rows of the stock positions: one per warehouse and position.
CREATE TABLE Stavke_Magacina (
    Smag_Id @ID@,
    Mag_Id INTEGER NOT NULL REFERENCES Magacini,
    Slg_Id INTEGER NOT NULL REFERENCES Stv_Lag,
    Smag_Kol_Ul DOUBLE PRECISION DEFAULT 0 NOT NULL,
    Smag_Kol_Izl DOUBLE PRECISION DEFAULT 0 NOT NULL
);
CREATE INDEX IX_Stavke_Magacina_Slg_Mag ON Stavke_Magacina (Slg_Id, Mag_Id);
CREATE INDEX IX_Zag_Lag_Diskont ON Zag_Lag (Zlg_Id_Diskont);
