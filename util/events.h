#pragma once
// Lets the thread's pending window messages run (menus, timer ticks, input)
// and returns when the queue is empty. Every wait of the system calls it on
// each pass, so the program keeps answering while it waits.
void DoEvents();
