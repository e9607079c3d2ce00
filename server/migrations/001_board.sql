-- Players, the wins the board checked, and how many players hold each count above zero (for ranks).
CREATE TABLE players (
  id bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  name text NOT NULL CHECK (char_length(name) BETWEEN 3 AND 16),
  token_sha256 char(64) NOT NULL,
  levels_passed bigint NOT NULL DEFAULT 0 CHECK (levels_passed >= 0),
  -- The least progress (first wins before the battle) the next win may start from.
  next_passes bigint NOT NULL DEFAULT 0,
  created_at timestamptz NOT NULL DEFAULT now()
);
CREATE UNIQUE INDEX players_name_key ON players (lower(name));
-- Board order: most levels first, then the earlier player.
CREATE INDEX players_board ON players ((-levels_passed), id);

-- A battle counts once, however its file was cut or copied: the key is the digest of its inputs.
CREATE TABLE wins (
  battle_sha256 char(64) PRIMARY KEY,
  player_id bigint NOT NULL REFERENCES players (id),
  slot int NOT NULL CHECK (slot BETWEEN 1 AND 8),
  start_passes bigint NOT NULL,
  frames bigint NOT NULL,
  accepted_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX wins_player ON wins (player_id);

CREATE TABLE score_counts (
  levels_passed bigint PRIMARY KEY,
  players bigint NOT NULL CHECK (players >= 0)
);
