-- The board game's default player "Standard" written in Lua 5.4 with local variables: the same
-- scoring of every empty square, the same choice of the best one (the last of equal scores).
--   lua5.4 standard_twin.lua POSITION          prints "move COLUMN ROW", as zoltc quinto move does
--   lua5.4 standard_twin.lua --time POSITION   prints the median time of one turn in microseconds
--   lua5.4 standard_twin.lua --generate N DIR  writes N positions DIR/position-K.txt
-- A position is 20 lines of 20 characters: '.' empty, 'X' the player's mark, 'O' the computer's.

local function readPosition(path)
  local board = {}
  local row = 0
  for line in io.lines(path) do
    line = line:gsub("\r", "")
    if #line > 0 then
      row = row + 1
      for column = 1, 20 do
        local c = line:sub(column, column)
        board[(row - 1) * 20 + column] = (c == "X" or c == "x") and -1 or ((c == "O" or c == "o") and 1 or 0)
      end
    end
  end
  return board
end

-- One computer turn: returns the column and row of the chosen square.
local function turn(board)
  local function square(x, y)
    if x < 1 or x > 20 or y < 1 or y > 20 then return 0 end
    return board[(y - 1) * 20 + x]
  end
  local function sgn(v) if v > 0 then return 1 elseif v < 0 then return -1 else return 0 end end

  local most, bestX, bestY = 0, 0, 0
  for y = 1, 20 do
    for x = 1, 20 do
      if square(x, y) == 0 then
        local sum, a, b, c, f, n1, n2, mark = 0, 1, 0, 1, -1, 0, 0, 0
        ::begin::
        if square(x + a * c, y + b * c) == f then
          n1 = n1 + 1; n2 = n2 + 1
          if c * c < 16 then c = c + sgn(c); goto begin end
        end
        if square(x + a * c, y + b * c) == -f then n2 = n2 - 1 end
        c = -sgn(c)
        if c == -1 then goto begin end
        if n1 == 4 then mark = (1 + 5 * (f + 1)) * 10 ^ 9 else mark = (70 + 110 * (f + 1)) ^ n2 end
        sum = sum + mark
        n1 = 0; n2 = 0; f = -f
        if f == 1 then goto begin end
        a = a - b; b = 1
        if a + b >= 0 then goto begin end
        if sum >= most then most = sum; bestX = x; bestY = y end
      end
    end
  end
  return bestX, bestY
end

local function median(samples)
  table.sort(samples)
  return samples[(#samples + 1) // 2]
end

if arg[1] == "--generate" then
  -- Positions of 10 to 60 marks, placed by a fixed generator so every run writes the same ones.
  local count, folder = tonumber(arg[2]), arg[3]
  local state = 12345
  local function nextRandom(n)
    state = (state * 1103515245 + 12345) % 2147483648
    return state // 65536 % n
  end
  for k = 1, count do
    local cells = {}
    for i = 1, 400 do cells[i] = "." end
    local marks = 10 + (k * 5) % 51
    local placed = 0
    while placed < marks do
      local i = nextRandom(400) + 1
      if cells[i] == "." then
        cells[i] = placed % 2 == 0 and "X" or "O"
        placed = placed + 1
      end
    end
    local out = assert(io.open(folder .. "/position-" .. k .. ".txt", "w"))
    for row = 0, 19 do out:write(table.concat(cells, "", row * 20 + 1, row * 20 + 20), "\n") end
    out:close()
  end
elseif arg[1] == "--time" then
  local board = readPosition(arg[2])
  local samples = {}
  for _ = 1, 15 do
    local turns, start = 0, os.clock()
    repeat
      turn(board)
      turns = turns + 1
    until os.clock() - start > 0.05
    samples[#samples + 1] = (os.clock() - start) / turns * 1e6
  end
  print(string.format("%.1f", median(samples)))
else
  local x, y = turn(readPosition(arg[1]))
  print("move " .. x .. " " .. y)
end
