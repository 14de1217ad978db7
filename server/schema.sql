-- Tables of the development server and of the MySQL sample, for MariaDB / MySQL (utf8mb4).
-- scripts/serve --mariadb and the SQL tests apply this file to an empty database.

-- Questions players send through the form (QuestionModel).
CREATE TABLE IF NOT EXISTS `question_tbl` (
  `id` BIGINT AUTO_INCREMENT PRIMARY KEY,
  `create_dt` DATETIME NULL,
  `update_dt` DATETIME NULL,
  `name` VARCHAR(255) NOT NULL,
  `idea` TEXT NOT NULL,
  `category` INT NOT NULL
) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

-- Requests devices have made (DeviceRequestModel); the unique key refuses a replayed request id.
CREATE TABLE IF NOT EXISTS `device_request_tbl` (
  `id` BIGINT AUTO_INCREMENT PRIMARY KEY,
  `create_dt` DATETIME NULL,
  `update_dt` DATETIME NULL,
  `device_id` VARCHAR(190) NOT NULL,
  `request_id` VARCHAR(190) NOT NULL,
  UNIQUE KEY `device_request` (`device_id`, `request_id`)
) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

-- Registered players (PlayerModel): the token's SHA-256 only, never the token.
CREATE TABLE IF NOT EXISTS `player_tbl` (
  `id` BIGINT AUTO_INCREMENT PRIMARY KEY,
  `create_dt` DATETIME NULL,
  `update_dt` DATETIME NULL,
  `game_id` BIGINT NOT NULL,
  `provider` VARCHAR(16) NOT NULL,
  `token_hash` CHAR(64) NOT NULL
) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

-- The MySQL sample (MySQLCS): placements of the objects tagged "Savable", and the view it reads.
CREATE TABLE IF NOT EXISTS `savable_objects` (
  `UID` INT AUTO_INCREMENT PRIMARY KEY,
  `ID` VARCHAR(190) NOT NULL,
  `Name` VARCHAR(190) NOT NULL,
  `levelname` VARCHAR(190) NOT NULL,
  `objectType` VARCHAR(190) NOT NULL,
  `posx` FLOAT NOT NULL,
  `posy` FLOAT NOT NULL,
  `posz` FLOAT NOT NULL,
  `tranx` FLOAT NOT NULL,
  `trany` FLOAT NOT NULL,
  `tranz` FLOAT NOT NULL
) CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;

CREATE OR REPLACE VIEW `savable_objects_view` AS
  SELECT `UID`, `ID`, `Name`, `levelname`, `objectType`, `posx`, `posy`, `posz`, `tranx`, `trany`, `tranz`
  FROM `savable_objects`;
