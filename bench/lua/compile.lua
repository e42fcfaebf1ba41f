-- Twin of compiling a ten-line program: load() of a ten-line chunk of the same shape as the
-- engine benchmark's programs. Prints the median of 15 repetitions in microseconds a chunk.
local chunk = [[
local a, b, x, y, m, k, c, r, g = ...
local v7 = a * 7 + b / 2
if v7 > x then m = v7 else m = x end
local coloroflines = math.fmod(math.floor(m * 7), 16777215)
k = 0
repeat lineto(k, b / 2 * (math.sin(k / 5) + 1)) k = k + 1 until not (k < a)
c = color(x, y) r = math.fmod(c, 256) g = math.fmod(math.floor(c / 256), 256)
if (r > g) and (g > 100) then point(x, y, r + 256 * g) end
circle(a / 2, b / 2, math.sqrt(a * a + b * b) / (7 + 1))
return m, k
]]
local loads = 2000
local samples = {}
for r = 1, 15 do
  local start = os.clock()
  for _ = 1, loads do assert(load(chunk)) end
  samples[r] = (os.clock() - start) / loads * 1e6
end
table.sort(samples)
print(string.format("%.2f", samples[8]))
