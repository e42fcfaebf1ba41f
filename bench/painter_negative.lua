-- The effect "Negative" over a 1920 x 1080 picture in Lua 5.4: a flat table of colours read and
-- written through two functions, as the painter's "color" and "point" do. Prints ns per pixel.
local W, H = 1920, 1080
local picture = {}
for i = 1, W * H do picture[i] = (i * 2654435761) % 16777216 end
local function color(x, y) return picture[y * W + x + 1] end
local function point(x, y, c) picture[y * W + x + 1] = c end
local best = math.huge
for _ = 1, 5 do
  local start = os.clock()
  for y = 0, H - 1 do
    for x = 0, W - 1 do point(x, y, 16777215 - color(x, y)) end
  end
  best = math.min(best, os.clock() - start)
end
print(string.format("%.2f", best * 1e9 / (W * H)))
